// Full-colour pictures of the media sources and of the PC connection: a
// rounded badge in the source's own colour carrying a white symbol. Drawn on
// a 160-unit grid.
#include "drawings.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

constexpr qreal grid = 160;

void draw_badge(QPainter& p, const QColor& top, const QColor& bottom) {
    const QRectF box(6, 6, 148, 148);
    // The gradient runs in painter coordinates, so its ends are taken from the box to make both
    // colours reach the badge's edges.
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(box, 30, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // The radius shrinks by the same 1.5 as the box, which keeps the inner rim parallel to the
    // outer corner.
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 28.5, 28.5);
}

// Scales the 160-unit grid to the requested size; at 80 pixels one unit is half a pixel. Unlike
// paint_icon, no pen or fill is chosen here, so each drawing sets its own.
QImage badge_image(int size, const std::function<void(QPainter&)>& draw) {
    return paint_image(size, size, [&](QPainter& p) {
        p.scale(size / grid, size / grid);
        draw(p);
    });
}

// The USB trident: stem with an arrowhead, a round and a square branch.
void draw_usb_trident(QPainter& p, const QPointF& base, qreal h) {
    // Sizes are fractions of h, measured up from the base, so the symbol scales as a whole. With h
    // = 84 and a base at y = 122, the top is at 38 and the pen is about 7 wide.
    const QPen pen = round_pen(h * 0.085);
    const qreal x = base.x();
    const qreal top = base.y() - h;
    // The stem stops at 0.18 h below the top, just inside the arrowhead, whose lower edge is at
    // 0.2 h; the head then hides the round line end.
    polyline(p, {{x, base.y()}, {x, top + h * 0.18}}, pen);
    QPainterPath head;
    head.moveTo(x, top);
    head.lineTo(x - h * 0.11, top + h * 0.2);
    head.lineTo(x + h * 0.11, top + h * 0.2);
    head.closeSubpath();
    // This white fill without a pen also serves the round end, the square end and the base dot
    // below, because polyline restores the painter after each branch.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
    polyline(p,
             {{x, base.y() - h * 0.22},
              {x - h * 0.3, base.y() - h * 0.42},
              {x - h * 0.3, top + h * 0.42}},
             pen);
    p.drawEllipse(QPointF(x - h * 0.3, top + h * 0.36), h * 0.08, h * 0.08);
    polyline(p,
             {{x, base.y() - h * 0.36},
              {x + h * 0.28, base.y() - h * 0.52},
              {x + h * 0.28, top + h * 0.5}},
             pen);
    // The square is centred on the right branch at 0.28 h, and its lower edge at 0.5 h is where
    // that branch ends.
    p.drawRect(QRectF(x + h * 0.2, top + h * 0.34, h * 0.16, h * 0.16));
    p.drawEllipse(QPointF(x, base.y()), h * 0.09, h * 0.09);
}

void draw_sound_waves(QPainter& p, const QPointF& centre) {
    p.setPen(round_pen(7));
    p.setBrush(Qt::NoBrush);
    // Starting at -45 degrees and spanning 90 centres each arc on three o'clock, so the waves open
    // to the right.
    for (qreal r : {14.0, 28.0})
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
}

// A monitor showing a mixer screen.
void draw_monitor(QPainter& p) {
    QLinearGradient bezel(0, 10, 0, 84);
    bezel.setColorAt(0, QColor(0x8a, 0x90, 0x9a));
    bezel.setColorAt(1, QColor(0x55, 0x5b, 0x66));
    p.setPen(QPen(QColor(0x1e, 0x21, 0x26), 1.5));
    p.setBrush(bezel);
    p.drawRoundedRect(QRectF(8, 10, 104, 74), 6, 6);
    p.setPen(Qt::NoPen);
    QLinearGradient screen(0, 16, 0, 76);
    screen.setColorAt(0, QColor(0x2f, 0x78, 0xe0));
    screen.setColorAt(1, QColor(0x17, 0x3f, 0x86));
    p.setBrush(screen);
    p.drawRect(QRectF(14, 16, 92, 60));
    // Heights of the fader caps, one for each pass of the loop below, so the two counts must
    // change together. Smaller values sit higher, and these stay within the track from 24 to 68.
    const qreal caps[] = {52, 38, 46, 30, 58, 44};
    for (int i = 0; i < 6; ++i) {
        const qreal x = 26 + i * 14;
        polyline(p, {{x, 24}, {x, 68}}, round_pen(2, QColor(255, 255, 255, 150)));
        // Needed inside the loop because polyline puts back the earlier brush, which on the first
        // pass is still the screen gradient.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(x - 5, caps[i] - 3, 10, 6), 1.5, 1.5);
    }
    p.setBrush(QColor(0x6a, 0x70, 0x7b));
    p.drawRect(QRectF(52, 84.5, 16, 10));
    p.setPen(QPen(QColor(0x1e, 0x21, 0x26), 1.5));
    // The foot keeps the neck's fill and covers the last half unit of the neck, which ends at
    // 94.5.
    p.drawRoundedRect(QRectF(36, 94, 48, 7), 3, 3);
}

void draw_cable_and_check(QPainter& p) {
    QPainterPath cable;
    // Starts on the monitor's right edge (8 + 104) and ends inside the green disc, which is
    // painted afterwards and hides the cable's end.
    cable.moveTo(112, 48);
    cable.cubicTo(132, 48, 140, 62, 136, 84);
    p.setPen(round_pen(4, QColor(0x9a, 0xa0, 0xaa)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(QPen(QColor(0x1e, 0x21, 0x26), 3));
    p.setBrush(QColor(0x2e, 0xb8, 0x4e));
    p.drawEllipse(QPointF(134, 96), 19, 19);
    polyline(p, {{125, 96}, {131.5, 102.5}, {143, 90}}, round_pen(5));
}

} // namespace

QImage bluetooth_badge(int size) {
    return badge_image(size, [](QPainter& p) {
        draw_badge(p, QColor(0x33, 0x86, 0xf0), QColor(0x14, 0x4e, 0xb4));
        // One unbroken stroke draws the whole rune. It is symmetric about y = 80, with 58 matching
        // 102 and 38 matching 122, so points should be moved in pairs.
        polyline(p, {{58, 58}, {102, 100}, {80, 122}, {80, 38}, {102, 60}, {58, 102}},
                 round_pen(10));
    });
}

QImage usb_audio_badge(int size) {
    return badge_image(size, [](QPainter& p) {
        draw_badge(p, QColor(0x8a, 0x5c, 0xe6), QColor(0x52, 0x2f, 0xa8));
        draw_usb_trident(p, QPointF(66, 122), 84);
        draw_sound_waves(p, QPointF(96, 80));
    });
}

QImage optical_badge(int size) {
    return badge_image(size, [](QPainter& p) {
        draw_badge(p, QColor(0xe2, 0x3c, 0x3c), QColor(0x96, 0x14, 0x1c));
        QPainterPath port; // the TOSLINK opening: chamfered on top
        port.moveTo(58, 60);
        port.lineTo(66, 50);
        port.lineTo(94, 50);
        port.lineTo(102, 60);
        port.lineTo(102, 108);
        port.lineTo(58, 108);
        port.closeSubpath();
        p.setPen(round_pen(8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(port);
        // The glow reaches zero alpha at radius 20, the same radius as the circle it fills, so no
        // hard edge appears.
        QRadialGradient light(QPointF(80, 80), 20);
        light.setColorAt(0, QColor(255, 255, 255));
        light.setColorAt(0.45, QColor(255, 210, 210, 230));
        light.setColorAt(1, QColor(255, 120, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(QPointF(80, 80), 20, 20);
    });
}

QImage coaxial_badge(int size) {
    return badge_image(size, [](QPainter& p) {
        draw_badge(p, QColor(0xf5, 0xa2, 0x2c), QColor(0xc0, 0x66, 0x0c));
        const QPointF c(80, 80);
        p.setPen(round_pen(8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 42, 42);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 24, 24);
        // The gap around the centre pin is painted in the badge's lower colour, not cut out, so a
        // change to that colour has to be made here as well.
        p.setBrush(QColor(0xc0, 0x66, 0x0c));
        p.drawEllipse(c, 15, 15);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 6, 6);
    });
}

QImage pc_connection() {
    // Drawn directly in pixels with no scaling, so the coordinates in both helpers are tied to
    // this 160 x 120 size.
    return paint_image(160, 120, [](QPainter& p) {
        draw_monitor(p);
        // Comes second so that the cable and the disc lie over the monitor.
        draw_cable_and_check(p);
    });
}

} // namespace artgen
