/*
 * Paints an angle whose points are fractions of the side, so it scales with the widget; the
 * direction only swaps the x of the tip and of the two ends.
 */
#include "ui/widgets/chevron.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/base/colors.h"

namespace vk {

chevron::chevron(QWidget* parent, direction d, int side, uint16_t color)
    : QWidget(parent), direction_(d), side_(side), color_(color) {
    setFixedSize(side, side);
    // Clicks pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void chevron::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A side of 21 gives a stroke of 3; below 14 it stays at 2.
    const qreal stroke = std::max<qreal>(2.0, side_ / 7.0);
    p.setPen(QPen(color565(color_), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The angle fills the middle of the square: a third wide, two thirds high.
    const qreal tip = direction_ == direction::left ? side_ * 0.33 : side_ * 0.67;
    const qreal back = direction_ == direction::left ? side_ * 0.67 : side_ * 0.33;
    QPainterPath path;
    path.moveTo(back, side_ * 0.17);
    path.lineTo(tip, side_ * 0.5);
    path.lineTo(back, side_ * 0.83);
    p.drawPath(path);
}

} // namespace vk
