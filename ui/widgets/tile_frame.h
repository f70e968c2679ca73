// The frame of the checkable tiles (value cells, band tabs): a rounded
// rectangle with its border drawn inside the edge.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace vk {

// Fills `r` with `bg` (skipped when fully transparent) and draws a border of
// `border_width` pixels inside it, both with corner radius `radius`.
void paint_tile_frame(QPainter& p, const QRect& r, const QColor& bg, const QColor& border,
                      int border_width, int radius);

} // namespace vk
