// Icons of the media player: transport, browsing, repeat modes and the small
// source marks. Drawn on a 48-unit grid in white so pages can recolour them.
#include "drawings.h"
#include "paint_kit.h"

#include <QPainterPath>

namespace artgen {

namespace {

constexpr qreal grid = 48;

void draw_triangle(QPainter& p, QPointF a, QPointF b, QPointF c) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.save();
    // The brush fills the triangle while the pen strokes its edge, so corners get a radius of 2
    // and the shape grows by 2 units beyond the given points.
    p.setPen(round_pen(4));
    p.drawPath(path);
    p.restore();
}

// A right-pointing skip mark; `mirror` makes it point left.
void draw_skip(QPainter& p, bool mirror) {
    if (mirror) {
        // Together these map x to 48 - x, so the bar at 32 to 37.5 lands at 10.5 to 16. The
        // transform is left on the painter, and anything drawn after this call would be mirrored
        // too.
        p.translate(grid, 0);
        p.scale(-1, 1);
    }
    draw_triangle(p, {11, 12}, {30, 24}, {11, 36});
    p.drawRoundedRect(QRectF(32, 10, 5.5, 28), 2.5, 2.5);
}

// A sheet with a bold arrow cut through it; `up` picks the direction.
void draw_page_arrow(QPainter& p, bool up) {
    p.setPen(round_pen(3.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 5, 28, 38), 4, 4);
    // y grows downwards, so -1 points up: the shaft then runs from y = 34 to 14, and the head's
    // wings sit at y = 21, below its tip.
    const qreal dir = up ? -1 : 1;
    const QPen pen = round_pen(4.5);
    polyline(p, {{24, 24 - dir * 10}, {24, 24 + dir * 10}}, pen);
    polyline(p, {{17, 24 + dir * 3}, {24, 24 + dir * 10}, {31, 24 + dir * 3}}, pen);
}

// A rounded loop of two arrows, open where the arrowheads sit.
void draw_repeat_loop(QPainter& p) {
    const QPen pen = round_pen(4);
    // The bottom half is the top half turned by 180 degrees about (24, 24): (8, 29) becomes (40,
    // 19), and (36, 13) becomes (12, 35). The arrowheads follow the same rule, so a change to one
    // half needs its counterpart in the other.
    QPainterPath top;
    top.moveTo(8, 29);
    top.lineTo(8, 20);
    top.quadTo(8, 13, 15, 13);
    top.lineTo(36, 13);
    QPainterPath bottom;
    bottom.moveTo(40, 19);
    bottom.lineTo(40, 28);
    bottom.quadTo(40, 35, 33, 35);
    bottom.lineTo(12, 35);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
    p.drawPath(bottom);
    p.restore();
    polyline(p, {{31, 7.5}, {37, 13}, {31, 18.5}}, pen);
    polyline(p, {{17, 29.5}, {11, 35}, {17, 40.5}}, pen);
}

} // namespace

QImage play(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        // The corners average to x = 23, close to the grid centre, so the triangle looks balanced
        // although its box is off to the right.
        draw_triangle(p, {15, 9}, {39, 24}, {15, 39});
    });
}

QImage pause(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        // Two bars 9 wide with a gap of 6, symmetric about x = 24.
        p.drawRoundedRect(QRectF(12, 9, 9, 30), 3, 3);
        p.drawRoundedRect(QRectF(27, 9, 9, 30), 3, 3);
    });
}

QImage next_song(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_skip(p, false); });
}

QImage prev_song(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_skip(p, true); });
}

QImage leave_folder(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        QPainterPath folder;
        folder.moveTo(5, 12);
        folder.quadTo(5, 8, 9, 8);
        folder.lineTo(18, 8);
        folder.lineTo(22, 13);
        folder.lineTo(39, 13);
        folder.quadTo(43, 13, 43, 17);
        folder.lineTo(43, 37);
        folder.quadTo(43, 41, 39, 41);
        folder.lineTo(9, 41);
        folder.quadTo(5, 41, 5, 37);
        folder.closeSubpath();
        p.drawPath(folder);
        // Clears the arrow out of the finished folder, so the page background shows through it;
        // the folder must already be painted.
        erase(p, [&] {
            const QPen pen = round_pen(4);
            polyline(p, {{24, 36}, {24, 21}}, pen);
            polyline(p, {{17.5, 27.5}, {24, 21}, {30.5, 27.5}}, pen);
        });
    });
}

QImage page_up(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_page_arrow(p, true); });
}

QImage page_down(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_page_arrow(p, false); });
}

QImage refresh(int size) {
    // Centred on the image so it can spin in place.
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(5));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(9, 9, 30, 30);
        // Angles are sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
        // from 100 to 390 degrees, that is 30, leaving a gap of 70 at the upper right for the
        // arrowhead.
        p.drawArc(ring, 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPainterPath head; // arrowhead at the arc's start, pointing along it
        head.moveTo(20, 2);
        head.lineTo(20, 17);
        // The tip lies to the right of the base at x = 20, so the arrow reads as clockwise and
        // reaches into the gap.
        head.lineTo(30.5, 9.5);
        head.closeSubpath();
        p.drawPath(head);
    });
}

QImage repeat_all(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_repeat_loop(p); });
}

QImage repeat_one(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        draw_repeat_loop(p);
        const QPen pen = round_pen(3);
        // The digit 1 fits between the loop's horizontal lines at y = 13 and y = 35.
        polyline(p, {{21, 21}, {24.5, 18.5}, {24.5, 29.5}}, pen);
    });
}

QImage usb_music(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(17, 4, 14, 10)); // connector
        // The connector was an outline; from here on shapes are solid. The body starts at y = 14,
        // where the connector ends.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(20, 7, 3, 3));
        p.drawRect(QRectF(25, 7, 3, 3));
        p.drawRoundedRect(QRectF(11, 14, 26, 31), 4, 4);
        erase(p, [&] {
            // The note head is cut with the inherited fill and no pen, whereas the stem and flag
            // bring their own pen. The stem at x = 24.5 touches the head's right side.
            p.drawEllipse(QPointF(21, 36), 4.5, 3.8);
            polyline(p, {{24.5, 36}, {24.5, 21}, {31, 24.5}}, round_pen(2.8));
        });
    });
}

QImage record_mark(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(4));
        p.setBrush(Qt::NoBrush);
        // With its pen the ring covers radii 17 to 21, which leaves a clear band of 6.5 around the
        // dot.
        p.drawEllipse(QPointF(24, 24), 19, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(24, 24), 10.5, 10.5);
    });
}

} // namespace artgen
