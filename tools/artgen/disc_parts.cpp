// The turning record of the media page: the body (rotated while playing), a
// fixed sheen laid over it, and the tone arm, which swings about its pivot at
// (89, 12) of its own image.
#include "drawings.h"
#include "paint_kit.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

constexpr int disc_size = 240;
constexpr QPointF disc_centre(disc_size / 2.0, disc_size / 2.0);
// The centre is at 120, so a radius of 119 leaves one transparent pixel at the nearest image edges
// for smoothing.
constexpr qreal record_radius = 119;
constexpr qreal label_radius = 44;

void draw_vinyl(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x17, 0x1a));
    p.drawEllipse(disc_centre, record_radius, record_radius);
    p.setBrush(Qt::NoBrush);
    // Radii run from 50 in steps of 2.5 and end at 115, because the next one, 117.5, is past the
    // limit of 117 and would run into the rim.
    for (qreal r = label_radius + 6; r < record_radius - 2; r += 2.5) {
        p.setPen(QPen(QColor(255, 255, 255, 14), 1));
        p.drawEllipse(disc_centre, r, r);
    }
    for (qreal gap : {70.0, 92.0}) { // pauses between tracks
        p.setPen(QPen(QColor(0, 0, 0, 200), 2));
        p.drawEllipse(disc_centre, gap, gap);
    }
    p.setPen(QPen(QColor(0x3a, 0x3c, 0x42), 1.5));
    // A pen 1.5 wide centred 0.75 inside the edge covers radii 117.5 to 119, so the rim ends
    // exactly where the vinyl does.
    p.drawEllipse(disc_centre, record_radius - 0.75, record_radius - 0.75);
}

// A two-tone label with a bright tick, so the turning shows.
void draw_label(QPainter& p) {
    const QRectF box(disc_centre.x() - label_radius, disc_centre.y() - label_radius,
                     2 * label_radius, 2 * label_radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x6a, 0x2c));
    p.drawEllipse(box);
    p.setBrush(QColor(0xc9, 0x47, 0x1f));
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this darkens the upper half over the full orange disc.
    p.drawPie(box, 0, 180 * 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawEllipse(disc_centre, label_radius - 6, label_radius - 6);
    p.setPen(round_pen(4, QColor(255, 255, 255, 230)));
    p.drawLine(disc_centre + QPointF(14, 0), disc_centre + QPointF(30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xda, 0xdf));
    p.drawEllipse(disc_centre, 6, 6);
    // The spindle hole is painted in the vinyl colour, so the image stays opaque there.
    p.setBrush(QColor(0x16, 0x17, 0x1a));
    p.drawEllipse(disc_centre, 2.5, 2.5);
}

// Limits painting to the ring between radii 46 and 118, which keeps the sheen off the label. The
// clip stays on the painter, so the caller has to switch it off.
void clip_to_grooves(QPainter& p) {
    QPainterPath ring;
    ring.addEllipse(disc_centre, record_radius - 1, record_radius - 1);
    QPainterPath hole;
    hole.addEllipse(disc_centre, label_radius + 2, label_radius + 2);
    p.setClipPath(ring.subtracted(hole));
}

// Two opposite soft wedges of light, as a lamp reflects on vinyl.
void draw_sheen(QPainter& p) {
    // Stops are fractions of a counter-clockwise turn from three o'clock. The peaks at 0.10 and
    // 0.60 lie at 36 and 216 degrees, exactly opposite; the equal colours at 0.00 and 1.00 hide
    // the seam.
    QConicalGradient g(disc_centre, 0);
    const QColor none(255, 255, 255, 0);
    const QColor glow(255, 255, 255, 46);
    g.setColorAt(0.00, none);
    g.setColorAt(0.10, glow);
    g.setColorAt(0.20, none);
    g.setColorAt(0.50, none);
    g.setColorAt(0.60, glow);
    g.setColorAt(0.70, none);
    g.setColorAt(1.00, none);
    p.fillRect(QRectF(0, 0, disc_size, disc_size), g);
}

// Runs from the pivot to the point where draw_head_shell puts its origin; moving either end means
// changing the matching coordinates there or in draw_pivot.
QPainterPath arm_tube() {
    QPainterPath path;
    path.moveTo(89, 12);
    path.lineTo(32, 158);
    return path;
}

void draw_arm_tube(QPainter& p) {
    const QPainterPath tube = arm_tube();
    p.setBrush(Qt::NoBrush);
    // The same path is stroked three times, each narrower: 8 under 5.5 leaves a dark edge of 1.25
    // on both sides, and the highlight is shifted left.
    p.setPen(round_pen(8, QColor(0x2a, 0x2c, 0x31)));
    p.drawPath(tube);
    p.setPen(round_pen(5.5, QColor(0xc8, 0xcc, 0xd3)));
    p.drawPath(tube);
    p.setPen(round_pen(1.5, QColor(255, 255, 255, 200)));
    p.drawPath(tube.translated(-1.2, 0));
}

// The head shell is angled a little inwards from the tube; the stylus under
// its front end sits near (14, 179).
void draw_head_shell(QPainter& p) {
    p.save();
    p.translate(32, 158);
    // The local x axis now points down and to the left. The front edge at x = 27 lands near (14.6,
    // 178.7), and the tube itself runs at about 111 degrees, so the shell turns roughly 19 degrees
    // further.
    p.rotate(130);
    p.setPen(QPen(QColor(0x1c, 0x1d, 0x21), 1.5));
    p.setBrush(QColor(0x4a, 0x4e, 0x57));
    p.drawRoundedRect(QRectF(-4, -7.5, 31, 15), 3, 3);
    p.setBrush(QColor(0x20, 0x22, 0x27));
    p.drawRoundedRect(QRectF(11, -5, 14, 10), 2, 2);
    p.setPen(round_pen(3, QColor(0xc8, 0xcc, 0xd3)));
    p.drawLine(QPointF(18, -7.5), QPointF(23, -14)); // finger lift
    p.restore();
}

void draw_pivot(QPainter& p) {
    // The gradient centre sits 3 units up and left of the cap's centre, so the cap looks lit from
    // that side.
    QRadialGradient g(QPointF(86, 9), 12);
    g.setColorAt(0, QColor(0xf2, 0xf3, 0xf5));
    g.setColorAt(1, QColor(0x7d, 0x82, 0x8c));
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x31), 1.5));
    p.setBrush(g);
    p.drawEllipse(QPointF(89, 12), 10.5, 10.5);
    p.setBrush(QColor(0x2a, 0x2c, 0x31));
    p.drawEllipse(QPointF(89, 12), 3.5, 3.5);
}

} // namespace

QImage disc_body() {
    return paint_image(disc_size, disc_size, [](QPainter& p) {
        draw_vinyl(p);
        draw_label(p);
    });
}

QImage disc_mask() {
    return paint_image(disc_size, disc_size, [](QPainter& p) {
        clip_to_grooves(p);
        draw_sheen(p);
        p.setClipping(false);
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc_centre, record_radius - 3, record_radius - 3);
    });
}

QImage disc_tonearm() {
    return paint_image(100, 200, [](QPainter& p) {
        // Order matters: the shell and the pivot cap cover the round ends of the tube.
        draw_arm_tube(p);
        draw_head_shell(p);
        draw_pivot(p);
    });
}

} // namespace artgen
