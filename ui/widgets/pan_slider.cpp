/*
 * A horizontal slider whose value changes by dragging relative to where the press began, so a
 * press alone never moves the knob. Value and range map to pixels through the bar's rectangle,
 * which both painting and dragging use. Values set by code repaint and notify accessibility, while
 * drags emit value_changed. An optional glow is a separate widget that has to be told about each
 * change of the bar's shape and of the checked state.
 */
#include "ui/widgets/pan_slider.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/shadow_behind.h"

namespace vk {

pan_slider::pan_slider(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(sizeHint());
}

// The glow is a sibling: it goes with the slider.
pan_slider::~pan_slider() {
    delete glow_.data();
}

QSize pan_slider::sizeHint() const {
    return {100, bar_height + 2 * knob_overhang};
}

void pan_slider::set_range(int min, int max) {
    // An empty range would make x_of divide by zero, so it is ignored and the old range stays.
    if (min >= max) return;
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    update();
}

void pan_slider::set_value(int value) {
    const int v = std::clamp(value, min_, max_);
    // Setting the same value does nothing. A new one does not emit value_changed, so a handler of
    // that signal can call set_value without starting a loop.
    if (v == value_) return;
    value_ = v;
    update();
    a11y_value_changed(this);
}

void pan_slider::set_checked_glow(uint16_t color, int width, int spread, uint8_t opa) {
    QColor c = color565(color);
    c.setAlpha(opa);
    // Replaces any earlier glow; deleting null is harmless the first time.
    delete glow_.data();
    glow_ = new shadow_behind(this, {c, width, spread});
    // The new glow gets its shape and state at once, since the next resize or property change may
    // be long in coming.
    glow_->set_shape(bar_rect(), bar_height / 2.0);
    glow_->set_on(obj_has_checked(this));
}

bool pan_slider::event(QEvent* e) {
    // obj_set_checked keeps the state in a dynamic property.
    if (e->type() == QEvent::DynamicPropertyChange && glow_ != nullptr)
        glow_->set_on(obj_has_checked(this));
    return QWidget::event(e);
}

void pan_slider::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (glow_ != nullptr) glow_->set_shape(bar_rect(), bar_height / 2.0);
}

void pan_slider::set_selection_glow() {
    constexpr uint16_t color = 0x24BE;
    constexpr int width = 12;
    constexpr int spread = 5;
    constexpr uint8_t opa = 153;
    set_checked_glow(color, width, spread, opa);
}

// The bar leaves room at both ends for half the knob.
QRectF pan_slider::bar_rect() const {
    // Half the knob's diameter, so the knob centred on either end of the bar stays inside the
    // widget's width.
    const qreal inset = (bar_height + 2 * knob_overhang) / 2.0;
    return {inset, (height() - bar_height) / 2.0, std::max(0.0, width() - 2 * inset),
            static_cast<qreal>(bar_height)};
}

qreal pan_slider::x_of(int value) const {
    const QRectF bar = bar_rect();
    // Linear from the bar's left end: with a range of -50 ... 50 and a bar 200 wide, value 0 lies
    // 100 pixels in.
    return bar.left() + bar.width() * (value - min_) / (max_ - min_);
}

// The value `dx` pixels along the bar from where the press found it.
void pan_slider::drag_by(qreal dx) {
    const qreal span = bar_rect().width();
    // A widget no wider than the knob has a bar of zero width, and the next line divides by it.
    if (span <= 0) return;
    const int moved = static_cast<int>(std::lround(dx * (max_ - min_) / span));
    // Counting from the value at the press keeps rounding from adding up over many moves. With a
    // range of -50 ... 50 on 200 pixels, 30 pixels make 15 steps, so a press at -10 leads to 5.
    const int v = std::clamp(press_value_ + moved, min_, max_);
    if (v == value_) return;
    value_ = v;
    update();
    emit value_changed(v);
}

void pan_slider::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    pressed_ = true;
    dragging_ = false;
    press_x_ = e->position().x();
    // drag_by measures from this value and from press_x_, so both are taken before pressed() runs
    // any handler.
    press_value_ = value_;
    emit pressed();
}

void pan_slider::mouseMoveEvent(QMouseEvent* e) {
    // A move without the left button held ends the gesture, so a release that never arrived here
    // cannot leave the slider dragging.
    if (!pressed_ || !(e->buttons() & Qt::LeftButton)) {
        pressed_ = dragging_ = false;
        e->ignore();
        return;
    }
    const qreal dx = e->position().x() - press_x_;
    // Small movements count as a press until the platform's drag distance is passed; after that,
    // moving back close to the start still drags.
    if (!dragging_ && std::abs(dx) < QApplication::startDragDistance()) return;
    dragging_ = true;
    drag_by(dx);
}

void pan_slider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = dragging_ = false;
}

void pan_slider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF bar = bar_rect();
    const qreal r = bar.height() / 2;
    p.setBrush(color565(palette::grey_lighten_2));
    p.drawRoundedRect(bar, r, r);
    // Symmetrical: the indicator runs from zero (or the nearer end) to the value.
    const qreal zero = x_of(std::clamp(0, min_, max_));
    // With a range of -50 ... 50 and value -20, the fill runs from -20 to the centre; with 10 ...
    // 50, zero is clamped to 10 and the fill starts at the left end.
    const qreal at = x_of(value_);
    p.setBrush(color565(palette::blue));
    p.drawRoundedRect(
        QRectF(QPointF(std::min(zero, at), bar.top()), QPointF(std::max(zero, at), bar.bottom())),
        r, r);
    const qreal knob = bar.height() + 2 * knob_overhang;
    p.drawEllipse(QRectF(at - knob / 2, bar.center().y() - knob / 2, knob, knob));
}

} // namespace vk
