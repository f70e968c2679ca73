/*
 * Paints the indicator and the text, while QAbstractButton keeps the text and the checked state.
 * The indicator's side follows the font height, and both sizeHint and paintEvent start from it, so
 * the reserved space matches what is drawn. The kind changes only the drawing here.
 */
#include "ui/widgets/check_box.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/base/colors.h"
#include "ui/base/palette.h"

namespace vk {

namespace {

constexpr int text_gap = 10;
constexpr int border_width = 2;
constexpr int square_radius = 4;

} // namespace

check_box::check_box(QWidget* parent, const QString& text, shape kind)
    : QAbstractButton(parent), kind_(kind) {
    setText(text);
    setCheckable(true);
}

int check_box::indicator_side() const {
    return fontMetrics().height();
}

// With a font height of 20 and a text 60 wide this gives 20 + 10 + 60 = 90 by 20.
QSize check_box::sizeHint() const {
    const int side = indicator_side();
    return {side + text_gap + fontMetrics().horizontalAdvance(text()), side};
}

void check_box::paint_indicator(QPainter& p, const QRectF& r) const {
    const bool on = isChecked();
    const qreal radius = kind_ == shape::round ? r.width() / 2 : square_radius;
    const qreal half = border_width / 2.0;
    p.setPen(QPen(color565(on ? palette::blue : palette::grey), border_width));
    p.setBrush(on ? color565(palette::blue) : QColor(Qt::transparent));
    // A pen is centred on its outline, so the rectangle shrinks by half the border, 1 pixel a
    // side, to keep the stroke inside r.
    p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius, radius);
    if (!on) return;
    if (kind_ == shape::round) {
        const qreal dot = r.width() * 0.2;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), dot, dot);
        return;
    }
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.52);
    tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.70);
    tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
    p.setPen(QPen(Qt::white, border_width + 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The brush is still blue from the square and would fill the open path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void check_box::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = indicator_side();
    const QRectF indicator(0, (height() - side) / 2.0, side, side);
    paint_indicator(p, indicator);
    // paint_indicator leaves its own pen behind, so the text colour is set after it.
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(side + text_gap, 0, width() - side - text_gap, height()),
               Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace vk
