#include "ui/widgets/tile_frame.h"

#include <QPainterPath>
#include <algorithm>

namespace vk {

void paint_tile_frame(QPainter& p, const QRect& r, const QColor& bg, const QColor& border,
                      int border_width, int radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF outer(r);
    const qreal rad = std::min<qreal>(radius, std::min(outer.width(), outer.height()) / 2);
    if (bg.alpha() > 0) {
        p.setBrush(bg);
        p.drawRoundedRect(outer, rad, rad);
    }
    if (border_width > 0) {
        const qreal b = border_width;
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(outer, rad, rad);
        const qreal inner_rad = std::max<qreal>(0, rad - b);
        ring.addRoundedRect(outer.adjusted(b, b, -b, -b), inner_rad, inner_rad);
        p.setBrush(border);
        p.drawPath(ring);
    }
    p.restore();
}

} // namespace vk
