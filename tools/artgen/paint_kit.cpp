/*
 * Creates transparent images, prepares a painter on them and hands it to a drawing callback, which
 * runs before the image is returned. Icons also get a scale from design units to pixels, so one
 * drawing serves different sizes. The helpers that change painter state save and restore it, so a
 * callback keeps its own pen, brush and transform across them.
 */
#include "paint_kit.h"

namespace artgen {

QImage blank_image(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage paint_icon(int size, qreal grid, const std::function<void(QPainter&)>& draw) {
    QImage img = blank_image(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / grid, size / grid);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    draw(p);
    return img;
}

QImage paint_image(int w, int h, const std::function<void(QPainter&)>& draw) {
    QImage img = blank_image(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(p);
    return img;
}

QPen round_pen(qreal width, const QColor& color) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void erase(QPainter& p, const std::function<void()>& draw) {
    p.save();
    // Clear mode ignores colour, but the current pen and brush still decide which pixels are
    // covered.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    draw();
    p.restore();
}

void polyline(QPainter& p, std::initializer_list<QPointF> points, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.begin(), static_cast<int>(points.size()));
    p.restore();
}

void chevron(QPainter& p, qreal degrees, qreal width) {
    p.save();
    p.translate(24, 24);
    p.rotate(degrees);
    polyline(p, {{6, -14}, {-8, 0}, {6, 14}}, round_pen(width));
    p.restore();
}

} // namespace artgen
