/*
 * A button that paints its own background and border and leaves the text to a child label filling
 * its contents rectangle. The base class tracks the down and checked states, and painting picks
 * the background from them. Changes to the text or the minimum width tell the layout to ask for
 * the size again, while changes to colours, border or radius only repaint. The free functions at
 * the end build buttons in a common look and in a fixed order.
 */
#include "ui/widgets/label_button.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/elided_label.h"
#include "ui/base/palette.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {
constexpr int default_pad = 8;
constexpr uint16_t default_pressed = rgb565_of(0x1976D2); // the blue, darkened
} // namespace

// The label shortens its text with "…" when the button is held narrower than
// its text.
label_button::label_button(QWidget* parent)
    : QAbstractButton(parent), label_(new elided_label(this)) {
    label_->setAlignment(Qt::AlignCenter);
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box(this).size(content, content).pad(default_pad).radius(radius_);
}

void label_button::set_text(const QString& text) {
    label_->setText(text);
    // The base class gets the text too, so text() answers correctly; paintEvent does not draw it,
    // as the label does.
    setText(text);
    updateGeometry();
}

void label_button::set_colors(uint16_t normal, uint16_t pressed, uint16_t checked) {
    normal_ = normal;
    pressed_ = pressed;
    checked_ = checked;
    update();
}

void label_button::set_min_width(int px) {
    min_width_ = px;
    updateGeometry();
}

void label_button::set_border(int width, uint16_t color) {
    border_width_ = width;
    border_color_ = color;
    update();
}

void label_button::set_radius(int px) {
    radius_ = px;
    update();
}

uint16_t label_button::current_color() const {
    // Down wins over checked, so a checked button still shows the press.
    if (isDown()) return pressed_;
    return isChecked() ? checked_ : normal_;
}

QSize label_button::sizeHint() const {
    const QMargins m = contentsMargins();
    const QSize hint = label_->sizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom());
    // The minimum applies to the whole width, margins included: a label 30 wide with margins of 8
    // gives 46, and a min_width_ of 64 raises that to 64.
    return {std::max(hint.width(), min_width_), hint.height()};
}

QSize label_button::minimumSizeHint() const {
    return sizeHint();
}

// The label lets the mouse through, so the button asks it for its tool tip:
// the whole text when it is shortened.
bool label_button::event(QEvent* e) {
    // A tool tip set on the button itself takes the base class's path instead.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty())
        return QCoreApplication::sendEvent(label_, e);
    return QAbstractButton::event(e);
}

void label_button::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    label_->setGeometry(contentsRect());
}

void label_button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(color565(current_color()));
    p.drawRoundedRect(r, radius_, radius_);
    // A pen of width 0 would still draw a thin line in Qt, so no border means leaving here.
    if (border_width_ <= 0) return;
    // A stroke lies half on each side of its path, so the path moves in by half the width. A
    // border of 2 with radius 4 is drawn 1 pixel in with radius 3, and its outer edge meets the
    // background's.
    const qreal half = border_width_ / 2.0;
    p.setPen(QPen(color565(border_color_), border_width_));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(half, half, -half, -half), radius_ - half, radius_ - half);
}

void label_button_set_text(label_button* button, const QString& text) {
    button->set_text(text);
}

label_button* label_button_default(QWidget* parent, const QString& text) {
    auto* b = new label_button(parent);
    b->set_text(text);
    b->set_colors(palette::blue, default_pressed, palette::blue);
    set_text_color(b, 0xFFFF);
    return b;
}

decision_buttons decision_buttons_add(QWidget* row,
                                      const std::function<label_button*(QWidget*, bool)>& make) {
    // Two separate statements fix the order of the calls; a `make` that appends to the row's
    // layout puts cancel first.
    label_button* cancel = make(row, true);
    label_button* action = make(row, false);
    return {cancel, action};
}

} // namespace vk
