// The level meter: a thin vertical bar lit green, yellow and red from the
// bottom up. A paint fills the rows it is asked for with the zones' flat
// colours: no images, nothing to convert to the window's pixel format.
#pragma once

#include <QWidget>

class QPainter;

namespace vk {

// The meter ballistics of the pages: a meter of 0 ... 120 rises at once to a
// reported step (0 ... 12) and falls by at most 5 per refresh.
int meter_ballistics(int step, int current);

class level_meter : public QWidget {
public:
    static constexpr uint16_t unlit_color = 0x0000;
    static constexpr uint16_t red_color = 0xF800;
    static constexpr uint16_t yellow_color = 0xFFE0;
    static constexpr uint16_t green_color = 0x07E0;

    // 8 x 100 pixels, range 0 ... 120, value 0.
    explicit level_meter(QWidget* parent = nullptr);

    // Ignored unless min < max; pulls the value into the new range.
    void set_range(int min, int max);
    // Clamps to the range; repaints only the rows that change.
    void set_value(int value);
    int value() const { return value_; }
    int min() const { return min_; }
    int max() const { return max_; }

    // Rows of each zone, top down (0 when the meter is too small for zones).
    int red_rows() const;
    int yellow_rows() const;
    int green_rows() const;
    // The first lit row for the current value (the meter's height when dark).
    int level_y() const;

    // Drawn by its parent (a meter_layer) instead of by itself: the meter
    // stays hidden and asks the parent to repaint the rows that change.
    void set_drawn_by_parent(bool on) { drawn_by_parent_ = on; }
    // Draws the part `dirty` (in the meter's coordinates) with `p`, whose
    // origin is the meter's top left.
    void draw(QPainter& p, const QRect& dirty) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct zones {
        int red = 0, yellow = 0, green = 0;
    };
    zones zone_rows() const;
    void refresh_opacity();
    void repaint_rows(int top, int rows);

    int min_ = 0;
    int max_ = 120;
    int value_ = 0;
    bool drawn_by_parent_ = false;
};

} // namespace vk
