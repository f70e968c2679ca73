// The box builder: sizes, paddings, background, corner radius, border and
// flex layout of a widget, one named step at a time:
//
//   box(panel).width(pct(100)).height(content).pad(24).bg(theme::panel).radius(6)
//       .column(24);
//
// Every step applies at once and leaves the other properties as they are (a
// widget sized to its content refits when its padding or border change, so
// the order of the steps does not matter); a fresh box has no padding, no
// background, no radius and no border.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui/base/obj_helpers.h"

namespace vk {

// Sizes for width() and height(): pixels, a percentage of the parent's
// content, the widget's own size hint, or a share of the free space of the
// parent's flex layout.
constexpr int pct(int percent) {
    return size_pct(percent);
}
constexpr int content = size_content;
constexpr int grow(int factor = 1) {
    return -factor;
}

class box {
public:
    explicit box(QWidget* w) : w_(w) {}

    box& width(int size);
    box& height(int size);
    box& size(int width, int height) { return this->width(width).height(height); }
    box& pad(int px);
    // Background colour (RGB565) at `opa` (0 transparent ... 255 opaque).
    box& bg(uint16_t color, uint8_t opa = 255);
    box& radius(int px);
    box& border(int width, uint16_t color);
    // The border width alone; the colour stays.
    box& border(int width);

    // Lays the widget's children out in a row or column `gap` pixels apart,
    // placed along the flow by `main` and across it by `cross`.
    box& row(int gap = 0, flex_align main = flex_align::start,
             flex_align cross = flex_align::start);
    box& column(int gap = 0, flex_align main = flex_align::start,
                flex_align cross = flex_align::start);

    QWidget* widget() const { return w_; }

private:
    QWidget* w_;
};

} // namespace vk
