// Icons used across pages: navigation, editing, link state, paging arrows.
// Drawn on a 48-unit grid in white so pages can recolour them.
#include "drawings.h"
#include "paint_kit.h"

#include <QPainterPath>

namespace artgen {

namespace {

// Coordinates below stay in these units whatever size is asked for; paint_icon gets both numbers.
constexpr qreal grid = 48;

// Draws a left-pointing arrow on the line y = 24. The head opens at 45 degrees because `head` is
// used for both x and y: left 10 and head 13 give ends at (23, 11) and (23, 37).
void draw_arrow_shaft(QPainter& p, qreal left, qreal right, qreal head, qreal width) {
    const QPen pen = round_pen(width);
    polyline(p, {{left, 24}, {right, 24}}, pen);
    polyline(p, {{left + head, 24 - head}, {left, 24}, {left + head, 24 + head}}, pen);
}

// One half of a plug pair on a horizontal axis through the origin; `dir` is
// -1 for the socket side (left) and +1 for the plug side (right).
void draw_plug_half(QPainter& p, qreal dir, qreal inner, bool prongs) {
    const qreal outer = inner + 13;
    // With dir -1 the second corner lies left of the first and the width is negative; normalized()
    // swaps them so both sides draw alike.
    const QRectF body = QRectF(QPointF(dir * inner, -9), QPointF(dir * outer, 9)).normalized();
    p.drawRoundedRect(body, 3, 3);
    polyline(p, {{dir * outer, 0}, {dir * (outer + 8), 0}}, round_pen(4.5));
    if (!prongs) return;
    // The prongs reach 6 units from the body back towards the origin, into the gap between the
    // halves.
    for (qreal y : {-4.5, 4.5}) {
        const QRectF prong =
            QRectF(QPointF(dir * inner, y - 1.5), QPointF(dir * (inner - 6), y + 1.5)).normalized();
        p.drawRect(prong);
    }
}

} // namespace

QImage back_arrow(int size) {
    return paint_icon(size, grid, [](QPainter& p) { draw_arrow_shaft(p, 10, 38, 13, 5.5); });
}

QImage back_in_circle(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.setPen(round_pen(3.5));
        // No fill, or the white disc would hide the white arrow inside it.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 19.5, 19.5);
        draw_arrow_shaft(p, 15, 33, 8, 4.5);
    });
}

QImage home(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        QPainterPath house;
        house.moveTo(24, 5);
        house.lineTo(44, 23);
        house.lineTo(38, 23);
        house.lineTo(38, 42);
        house.lineTo(10, 42);
        house.lineTo(10, 23);
        house.lineTo(4, 23);
        house.closeSubpath();
        p.setPen(round_pen(3));
        p.drawPath(house);
        // The door is cut after the house is filled. It reaches down to 45, past the wall's 42 and
        // the outline around it, so it opens through the bottom edge.
        erase(p, [&] { p.drawRoundedRect(QRectF(19.5, 29, 9, 16), 2.5, 2.5); });
    });
}

QImage edit_pencil(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.translate(25, 23);
        p.rotate(45);
        // Upright before the rotation, with gaps of 2 units that keep the eraser, body and tip
        // apart in a single colour.
        p.drawRoundedRect(QRectF(-5.5, -21, 11, 6), 2.5, 2.5); // eraser
        p.drawRect(QRectF(-5.5, -13, 11, 20));                 // body
        QPainterPath tip;
        tip.moveTo(-5.5, 9);
        tip.lineTo(5.5, 9);
        tip.lineTo(0, 20);
        tip.closeSubpath();
        p.setPen(round_pen(1.5));
        p.drawPath(tip);
    });
}

QImage chain_link(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.translate(24, 24);
        p.rotate(-45);
        p.setPen(round_pen(4.5));
        p.setBrush(Qt::NoBrush);
        // The links overlap from -5 to 5 and are outlined only, so both stay visible. A radius of
        // half the height makes the ends fully round.
        p.drawRoundedRect(QRectF(-20, -7.5, 25, 15), 7.5, 7.5);
        p.drawRoundedRect(QRectF(-5, -7.5, 25, 15), 7.5, 7.5);
    });
}

QImage fullscreen(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        const QPen pen = round_pen(4.5);
        polyline(p, {{7, 18}, {7, 7}, {18, 7}}, pen);
        polyline(p, {{30, 7}, {41, 7}, {41, 18}}, pen);
        polyline(p, {{41, 30}, {41, 41}, {30, 41}}, pen);
        polyline(p, {{18, 41}, {7, 41}, {7, 30}}, pen);
    });
}

QImage plug_online(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.translate(24, 24);
        p.rotate(-45);
        draw_plug_half(p, -1, 1.5, false);
        draw_plug_half(p, 1, 1.5, false);
    });
}

QImage plug_offline(int size) {
    return paint_icon(size, grid, [](QPainter& p) {
        p.translate(24, 24);
        // The diagonal gives room for the pulled-apart halves: the plug side reaches 9 + 13 + 8 =
        // 30 units from the centre, more than the 24 available along a horizontal axis.
        p.rotate(-45);
        draw_plug_half(p, -1, 7, false);
        draw_plug_half(p, 1, 9, true);
        const QPen pen = round_pen(3); // break marks across the gap
        polyline(p, {{1, -13}, {1, -19}}, pen);
        polyline(p, {{1, 13}, {1, 19}}, pen);
    });
}

// One shape serves all directions: the file list uses 0 for left, 90 for up, 180 for right and 270
// for down.
QImage arrow(int size, qreal degrees) {
    return paint_icon(size, grid, [degrees](QPainter& p) { chevron(p, degrees, 6); });
}

} // namespace artgen
