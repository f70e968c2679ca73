// The frame of the checkable tiles (value cells, band tabs): a rounded
// rectangle with its border drawn inside the edge.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

class QWidget;

namespace vk {

// Fills `r` with `bg` (skipped when fully transparent) and draws a border of
// `border_width` pixels inside it, both with corner radius `radius`.
void paint_tile_frame(QPainter& p, const QRect& r, const QColor& bg, const QColor& border,
                      int border_width, int radius);

// Draws a tile's title in its row `row` with the painter's font and pen,
// clear of the edit icon while the icon sits on `tile`: centred in the row
// when that keeps it clear, else centred in the room left of the icon,
// elided with "…" when even that is too narrow.
void paint_tile_title(QPainter& p, const QWidget* tile, const QRect& row, const QString& text);

} // namespace vk
