// A horizontally scrolling row with a left and a right arrow at its ends,
// each in a gutter of its own so that no content scrolls under it: a click
// on an arrow scrolls the first or the last child into view, animated; each
// arrow is hidden while the row cannot scroll further its way.
#pragma once

#include <QRect>
#include <QWidget>

namespace vk {

class hscroll_area;
class image_button;

// The part of `r` between the gutters of the arrows `left` and `right` at
// its ends: where the scrolled content goes.
QRect between_arrows(const QRect& r, const QWidget* left, const QWidget* right);
// Marks an arrow for the layout check (ui/base/layout_marks.h).
void mark_arrow(QWidget* arrow);

class arrow_scroll_row : public QWidget {
public:
    static constexpr uint8_t arrow_opacity = 127;
    static constexpr int arrow_scale_pct = 75;

    explicit arrow_scroll_row(QWidget* parent);

    // The flex row the children go in.
    QWidget* row() const;
    hscroll_area* area() const { return area_; }
    image_button* left_arrow() const { return left_; }
    image_button* right_arrow() const { return right_; }
    // Each arrow shown only while the row can scroll its way.
    void update_arrows();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void scroll_to_end(bool last);
    void place_arrows();

    hscroll_area* area_ = nullptr;
    image_button* left_ = nullptr;
    image_button* right_ = nullptr;
};

} // namespace vk
