// Icons of the settings menu and the network page. Drawn on a 48-unit grid in
// white so pages can recolour them.
#include "drawings.h"
#include "paint_kit.h"

#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace artgen {

namespace {

constexpr qreal grid = 48;

// A vertical fader track at x with a cap centred at cap_y.
void draw_mini_fader(QPainter& p, qreal x, qreal cap_y, qreal cap_w) {
    polyline(p, {{x, 6}, {x, 42}}, round_pen(3));
    // The cap is filled with the painter's current pen and brush, so callers rely on the white
    // fill and missing pen that paint_icon sets up.
    const QRectF cap(x - cap_w / 2, cap_y - 4, cap_w, 8);
    // Cuts the track 2 units clear of the cap, so the two stay distinct in a single colour; it has
    // to come after the track and before the cap.
    erase(p, [&] { p.drawRoundedRect(cap.adjusted(-2, -2, 2, 2), 3, 3); });
    p.drawRoundedRect(cap, 2, 2);
}

// Draws a solid dot and three arcs around it. The painter is left with a wide pen and no brush, so
// later drawing must set its own.
void draw_wifi_fan(QPainter& p) {
    const QPointF centre(24, 39);
    p.drawEllipse(centre, 4, 4);
    p.setPen(round_pen(4.5));
    p.setBrush(Qt::NoBrush);
    // Each arc spans 45 to 135 degrees, a quarter turn centred on straight up. The largest reaches
    // y = 39 - 29.5 = 9.5 before pen width.
    for (qreal r : {11.5, 20.5, 29.5})
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 45 * 16, 90 * 16);
}

} // namespace

QImage copy_pages(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        const QRectF back(7, 5, 23, 28);
        const QRectF front(18, 15, 23, 28);
        p.setPen(round_pen(3.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(back, 4, 4);
        erase(p, [&] { p.drawRoundedRect(front.adjusted(-3, -3, 3, 3), 6, 6); });
        p.drawRoundedRect(front, 4, 4);
    });
}

QImage channel_group(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(3.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 5, 38, 38), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Squares of 10 at 12.5 and 25.5 leave a gap of 3 and keep the group centred on 24.
        for (qreal x : {12.5, 25.5})
            for (qreal y : {12.5, 25.5})
                p.drawRoundedRect(QRectF(x, y, 10, 10), 2.5, 2.5);
    });
}

QImage globe(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        const QPointF c(24, 24);
        const qreal r = 19;
        p.setBrush(Qt::NoBrush);
        p.setPen(round_pen(3.5));
        p.drawEllipse(c, r, r);
        p.setPen(round_pen(3));
        // The narrow ellipse shares the globe's height, so it meets the outline at the poles and
        // reads as a pair of meridians.
        p.drawEllipse(c, 8.5, r);
        p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        for (qreal dy : {-10.0, 10.0}) {
            // Half the chord at height dy, so the parallels end on the outline: sqrt(361 - 100) is
            // about 16.2, giving x from 7.8 to 40.2.
            const qreal half = std::sqrt(r * r - dy * dy);
            p.drawLine(QPointF(c.x() - half, c.y() + dy), QPointF(c.x() + half, c.y() + dy));
        }
    });
}

QImage scene_faders(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        // Caps 11 wide at a spacing of 13 leave 2 units between them, exactly the cleared margin.
        // Wider caps at similar heights would cut into a neighbour already drawn.
        draw_mini_fader(p, 11, 30, 11);
        draw_mini_fader(p, 24, 15, 11);
        draw_mini_fader(p, 37, 24, 11);
    });
}

QImage ok_check(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(3.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 19.5, 19.5);
        polyline(p, {{14.5, 24.5}, {21, 31}, {33.5, 17.5}}, round_pen(4.5));
    });
}

QImage gear(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        QPainterPath shape;
        shape.addEllipse(QPointF(24, 24), 14.5, 14.5);
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            // The tooth is built pointing up from the origin, reaching from radius 21 down to 11,
            // so its foot overlaps the disc of radius 14.5 and the union has no seam.
            tooth.addRoundedRect(QRectF(-4.5, -21, 9, 10), 2, 2);
            QTransform t;
            // QTransform applies the later call to the points first: the tooth turns about the
            // origin and is then moved to the icon's centre.
            t.translate(24, 24);
            t.rotate(i * 45);
            shape = shape.united(t.map(tooth));
        }
        p.drawPath(shape);
        erase(p, [&] { p.drawEllipse(QPointF(24, 24), 6.5, 6.5); });
    });
}

QImage dca_faders(int size) {
    // One master fader tied to three channels.
    return paint_icon(size, grid, [](QPainter& p) {
        polyline(p, {{11, 6}, {11, 42}}, round_pen(3));
        erase(p, [&] { p.drawRoundedRect(QRectF(2, 18, 18, 12), 3, 3); });
        p.drawRoundedRect(QRectF(4, 20, 14, 8), 2, 2);
        const QPen pen = round_pen(3);
        for (qreal y : {11.0, 24.0, 37.0}) {
            // The links start just right of the cleared area, which ends at x = 20, and their
            // round ends run into the circles, which begin at 34.5.
            polyline(p, {{21, 24}, {34, y}}, pen);
            p.drawEllipse(QPointF(39, y), 4.5, 4.5);
        }
    });
}

QImage network_tree(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.drawRoundedRect(QRectF(16, 4, 16, 11), 2.5, 2.5);
        const QPen pen = round_pen(3);
        polyline(p, {{24, 15}, {24, 33}}, pen);
        // The outer drops at 9.5 and 38.5 are the centres of the outer boxes (4 + 5.5 and 33 +
        // 5.5). Lines end at y = 33, one unit inside the boxes, so no gap shows.
        polyline(p, {{9.5, 33}, {9.5, 24}, {38.5, 24}, {38.5, 33}}, pen);
        for (qreal x : {4.0, 18.5, 33.0})
            p.drawRoundedRect(QRectF(x, 32, 11, 11), 2.5, 2.5);
    });
}

QImage wifi(int size, bool connected) {
    return paint_icon(size, grid, [connected](QPainter& p) {
        draw_wifi_fan(p);
        if (connected) return;
        // Clearing with a pen of 9 before stroking with 4 leaves 2.5 units free on either side of
        // the slash, which keeps it legible across the arcs.
        erase(p, [&] { polyline(p, {{8, 6}, {42, 40}}, round_pen(9)); });
        polyline(p, {{8, 6}, {42, 40}}, round_pen(4));
    });
}

} // namespace artgen
