// Small painting helpers shared by all drawings of the artwork generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>

namespace artgen {

// A transparent ARGB32 image of w x h pixels.
QImage blank_image(int w, int h);

// Paints a square icon of `size` pixels whose drawing is laid out on a
// `grid` x `grid` design square: antialiased, white fill, no pen.
QImage paint_icon(int size, qreal grid, const std::function<void(QPainter&)>& draw);

// Paints an image of w x h pixels in pixel coordinates, antialiased.
QImage paint_image(int w, int h, const std::function<void(QPainter&)>& draw);

// A round-capped, round-joined pen.
QPen round_pen(qreal width, const QColor& color = Qt::white);

// Runs `draw` with the painter set to erase what it paints (cut-outs).
void erase(QPainter& p, const std::function<void()>& draw);

// Strokes a polyline through `points`.
void polyline(QPainter& p, std::initializer_list<QPointF> points, const QPen& pen);

// A left-pointing chevron in the 48-unit grid, turned by `degrees` clockwise.
void chevron(QPainter& p, qreal degrees, qreal width);

} // namespace artgen
