// Fader caps seen from above: a rounded cap tinted with the strip colour, a
// dished surface with fine grip ridges, and a bright line across the middle
// that marks the fader position.
#include "drawings.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artgen {

namespace {

QPainterPath cap_outline(int w, int h) {
    const qreal radius = w * 0.14;
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
    return path;
}

// Light along the top lip, sloping darker into the centre groove, lifting
// again towards the bottom lip.
void fill_dished_body(QPainter& p, const QPainterPath& cap, int h, const QColor& base) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.00, base.lighter(175));
    g.setColorAt(0.08, base.lighter(130));
    g.setColorAt(0.42, base.darker(125));
    g.setColorAt(0.58, base.darker(140));
    g.setColorAt(0.92, base.lighter(115));
    g.setColorAt(1.00, base.darker(180));
    p.fillPath(cap, g);
}

// Pairs of one light and one dark row, every third row, leaving the middle
// band and the lips plain.
void draw_grip_ridges(QPainter& p, int w, int h, int centre_band) {
    const int inset = qMax(3, w / 10);
    const int lip = qMax(4, h / 10);
    const QColor light(255, 255, 255, 26);
    const QColor dark(0, 0, 0, 40);
    for (int y = lip; y + 1 < h - lip; y += 3) {
        if (qAbs(y - h / 2) < centre_band) continue;
        p.fillRect(QRect(inset, y, w - 2 * inset, 1), light);
        p.fillRect(QRect(inset, y + 1, w - 2 * inset, 1), dark);
    }
}

// Darkens both sides so the cap reads as rounded.
void shade_sides(QPainter& p, const QPainterPath& cap, int w) {
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0.00, QColor(0, 0, 0, 90));
    g.setColorAt(0.20, QColor(0, 0, 0, 0));
    g.setColorAt(0.80, QColor(0, 0, 0, 0));
    g.setColorAt(1.00, QColor(0, 0, 0, 90));
    p.fillPath(cap, g);
}

void draw_rims(QPainter& p, const QPainterPath& cap, int w, const QColor& base) {
    p.setBrush(Qt::NoBrush);
    QColor outline = base.darker(300);
    outline.setAlpha(235);
    p.setPen(QPen(outline, 1));
    p.drawPath(cap);
    const qreal radius = w * 0.14 - 1;
    QPainterPath inner;
    inner.addRoundedRect(QRectF(1.5, 1.5, w - 3, cap.boundingRect().height() - 2), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    p.drawPath(inner);
}

// Pixel-exact rows so the line stays crisp: two rows on an even height, one
// on an odd height, with a dark edge above and below for contrast.
void draw_centre_line(QPainter& p, int w, int h) {
    const int rows = (h % 2 == 0) ? 2 : 1;
    const int top = (h - rows) / 2;
    p.fillRect(QRect(1, top - 1, w - 2, 1), QColor(0, 0, 0, 110));
    p.fillRect(QRect(1, top + rows, w - 2, 1), QColor(0, 0, 0, 110));
    p.fillRect(QRect(1, top, w - 2, rows), QColor(255, 255, 255));
}

} // namespace

QImage fader_knob(int w, int h, const QColor& base) {
    return paint_image(w, h, [&](QPainter& p) {
        const QPainterPath cap = cap_outline(w, h);
        fill_dished_body(p, cap, h, base);
        p.save();
        p.setClipPath(cap);
        draw_grip_ridges(p, w, h, h / 6);
        p.restore();
        shade_sides(p, cap, w);
        draw_rims(p, cap, w, base);
        draw_centre_line(p, w, h);
    });
}

} // namespace artgen
