// The fader: a vertical travel with a dB scale on both sides, a glowing level
// fill and an image knob that is dragged by touch. It works in tenths of a dB
// (-1200 ... 100) and knows nothing of parameters.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <string>

namespace vk {

// Knob images of the resource store: seven colours in two sizes.
std::string fader_knob_path(const char* colour, bool small);

class fader : public QWidget {
    Q_OBJECT

public:
    static constexpr int tick_length = 10;
    static constexpr int label_gap = 4;
    static constexpr uint16_t default_fill_color = 0x57EF;

    // Value 0 dB, the default knob, a white 130 x 130 box with 16-pixel padding.
    explicit fader(QWidget* parent = nullptr);

    // Reads the knob's size from the image and lays the fader out again. An
    // image that cannot be read leaves a plain green knob of the default size.
    void set_knob_image(const std::string& path);
    const std::string& knob_path() const { return knob_path_; }
    QSize knob_size() const { return knob_size_; }

    // Stores the value as given and repaints; sends no value_changed.
    void set_value(int tenths_db);
    // Moves the knob as a drag would: value_changed when the value changes.
    void move_to(int tenths_db);
    int value() const { return value_; }

    void set_fill_color(uint16_t rgb565);

    // A press beside the knob does nothing. By default it goes on to the
    // parent, so a scrolling row can take it as the start of a drag; with
    // `keep` the fader keeps it, so a parent that opens something on a click
    // does not see it either.
    void set_keep_presses(bool keep) { keep_presses_ = keep; }

    // Widget-relative y of the knob centre at +10 dB and at -inf.
    int travel_top() const { return travel_top_; }
    int travel_bottom() const { return travel_bottom_; }
    // The 4-pixel groove and the knob, in widget coordinates.
    QRect track() const { return track_; }
    QRect knob_rect() const;
    int tick_gap() const { return tick_gap_; }
    bool dragging() const { return dragging_; }

signals:
    // A drag moved the knob to a new value.
    void value_changed(int tenths_db);
    // The knob was taken or let go (pages keep scrolling rows still meanwhile).
    void drag_state_changed(bool dragging);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void relayout();
    void end_drag();
    void drag_to(int y);
    int mark_y(int pos) const;
    int knob_center_y() const;
    // Repaints the fill column and the knob for a value or drag change.
    void update_moving_parts(int old_center);
    void ensure_art();
    QPixmap render_scale() const;
    void paint_fill(QPainter& p) const;
    void paint_knob(QPainter& p) const;

    std::string knob_path_;
    QPixmap knob_;
    QSize knob_size_;
    uint16_t fill_color_ = default_fill_color;
    QRect track_;
    int tick_gap_ = 4;
    int travel_top_ = 0;
    int travel_bottom_ = 0;
    int value_ = 0;
    bool dragging_ = false;
    bool keep_presses_ = false;

    // Pre-rendered for the current size, device-pixel ratio, font and colours.
    QPixmap scale_; // groove, ticks and labels
    QImage glow_;   // the level fill with its glow, over the full track
    QImage halo_;   // the drag halo around the knob
    qreal art_dpr_ = 0;
    bool art_valid_ = false;
};

int fader_get_value(const fader* f);

} // namespace vk
