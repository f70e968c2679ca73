/*
 * Draws the switch entirely from the button's checked state, which QAbstractButton keeps and
 * repaints on change.
 */
#include "ui/widgets/toggle_switch.h"

#include <QPainter>

#include "ui/base/colors.h"

namespace vk {

toggle_switch::toggle_switch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFixedSize(default_width, default_height);
    setCursor(Qt::PointingHandCursor);
}

QRect toggle_switch::knob_rect() const {
    // The knob is square, sized by the height: at 52 x 30 its side is 22, with x = 4 when off and
    // 26 when on.
    const int side = height() - 2 * knob_inset;
    const int x = isChecked() ? width() - knob_inset - side : knob_inset;
    return {x, knob_inset, side, side};
}

void toggle_switch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color565(isChecked() ? on_color : off_color));
    const qreal r = height() / 2.0;
    p.drawRoundedRect(QRectF(rect()), r, r);
    p.setBrush(color565(knob_color));
    p.drawEllipse(knob_rect());
}

} // namespace vk
