// The text list: a self-scrolling list of one-line text rows with one
// selectable row, dragged by touch with momentum and a snap back at the
// ends, and paged by page_up/page_down. A tap selects a row (tapped and
// value_changed); the media player shows its files with it. A row too long
// for the list ends in "…" and shows whole on hover.
#pragma once

#include <QElapsedTimer>
#include <QVariantAnimation>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vk {

struct text_list_entry {
    std::string text; // at most 63 bytes of UTF-8
    int32_t data;     // the caller's (e.g. which item of its own the row stands for)
    int index;        // position in the list
    bool cut = false; // the text was longer than 63 bytes
};

class text_list : public QWidget {
    Q_OBJECT

public:
    static constexpr size_t text_bytes = 63;
    static constexpr int scroll_limit = 10; // a press that moves less is a tap
    static constexpr int text_indent = 4;
    static constexpr uint16_t selected_color = 0x5C7C;
    static constexpr uint8_t separator_opa = 102;
    static constexpr int settle_ms = 200;     // back from past either end
    static constexpr int fit_settle_ms = 500; // back to the top when every row fits
    static constexpr int momentum_ms = 1000;
    static constexpr int momentum_step_ms = 30; // the movement of a step is per 30 ms

    // No rows, nothing selected, rows as high as the font's lines.
    explicit text_list(QWidget* parent = nullptr);
    ~text_list() override;

    // Inserts before `index`, or appends when index is negative or not below
    // the count; returns the new row's index. The first row resets the view
    // to the top; the selected row stays selected.
    int add(int index, const std::string& text, int32_t data = 0);
    text_list_entry* item(int index) const; // null outside 0 ... count - 1
    text_list_entry* next(const text_list_entry* item) const;
    // Replaces a row's text (cut like add's); rows outside the list are ignored.
    void set_text(int index, const std::string& text);
    void clear();

    // Selects a row (0 ... count - 1; others do nothing) and sends value_changed.
    void select(int index);
    // Brings a row into view; a row already visible, even partly at the top,
    // does not move the list.
    void scroll_to(int index);
    void page_up();
    void page_down();
    void set_row_height(int pixels); // ignored unless positive

    int count() const { return static_cast<int>(items_.size()); }
    int selected() const { return selected_; }
    int row_height() const { return row_height_; }
    // Pixels of the content: height less the paddings and one more pixel.
    int view_height() const;
    // 0 at the top, negative when scrolled down.
    int offset() const { return offset_; }
    int first_visible() const;
    // The row at `y` (widget coordinates), or -1 below the last row.
    int row_at(int y) const;
    // Row `index`'s text with "…" where add or set_text cut it.
    QString whole_text(int index) const;
    // Row `index`'s text as drawn: shortened with "…" when it is too long.
    QString shown_text(int index) const;
    bool dragging() const { return dragging_; }
    bool animating() const;
    // Length of the running settle animation (0 for momentum or none).
    int settle_duration() const { return settle_duration_; }

signals:
    void tapped(int index, vk::text_list_entry* item);
    // The selection changed, or the list was cleared.
    void value_changed();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QRect content_rect() const;
    int content_height() const { return count() * row_height_; }
    int bottom_offset() const { return std::min(0, view_height() - content_height()); }
    void set_offset(int offset);
    void stop_motion();
    void settle();
    void animate_to(int target, int ms);
    void start_momentum();
    void momentum_step(double movement);
    void tap(int y);

    std::vector<std::unique_ptr<text_list_entry>> items_;
    int selected_ = -1;
    int offset_ = 0;
    int row_height_ = 0;

    bool pressed_ = false;
    bool dragging_ = false;
    int press_y_ = 0;
    int last_y_ = 0;
    int drag_start_offset_ = 0;
    int limit_used_ = 0; // the scroll limit with the drag's sign
    int last_movement_ = 0;

    QVariantAnimation* anim_ = nullptr;
    int settle_duration_ = 0;
    QElapsedTimer step_clock_;
    double step_carry_ = 0;
};

} // namespace vk
