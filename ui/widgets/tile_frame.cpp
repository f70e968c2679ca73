/*
 * Paints the shared look of tiles in two independent steps: the frame, then a title that gives way
 * to the edit icon. Neither function keeps state, and the title uses the font and pen already set
 * on the painter.
 */
#include "ui/widgets/tile_frame.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

#include "ui/base/edit_icon.h"

namespace vk {

void paint_tile_frame(QPainter& p, const QRect& r, const QColor& bg, const QColor& border,
                      int border_width, int radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF outer(r);
    // Capped at half the shorter side, so a large radius gives a pill.
    const qreal rad = std::min<qreal>(radius, std::min(outer.width(), outer.height()) / 2);
    if (bg.alpha() > 0) {
        p.setBrush(bg);
        p.drawRoundedRect(outer, rad, rad);
    }
    if (border_width > 0) {
        const qreal b = border_width;
        QPainterPath ring;
        // With the odd-even rule only the band between the two outlines is filled, so the border
        // colour never covers the middle.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(outer, rad, rad);
        const qreal inner_rad = std::max<qreal>(0, rad - b);
        ring.addRoundedRect(outer.adjusted(b, b, -b, -b), inner_rad, inner_rad);
        p.setBrush(border);
        p.drawPath(ring);
    }
    p.restore();
}

void paint_tile_title(QPainter& p, const QWidget* tile, const QRect& row, const QString& text) {
    constexpr int icon_gap = 2;
    const int room = edit_icon_room(tile);
    QRect free = row;
    // A 130 px tile with 20 px of icon room ends the title at x = 107, two pixels short of the
    // icon's room at 110.
    if (room > 0) free.setRight(std::min(row.right(), tile->width() - room - 1 - icon_gap));
    const QFontMetrics fm = p.fontMetrics();
    const int width = fm.horizontalAdvance(text);
    const int centred_right = row.center().x() + (width + 1) / 2;
    if (centred_right <= free.right()) {
        p.drawText(row, Qt::AlignCenter, text);
        return;
    }
    const QString shown =
        width <= free.width() ? text : fm.elidedText(text, Qt::ElideRight, free.width());
    p.drawText(free, Qt::AlignCenter, shown);
}

} // namespace vk
