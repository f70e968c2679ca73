#include "ui/widgets/pan_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/colors.h"
#include "ui/obj_helpers.h"
#include "ui/widgets/palette.h"

namespace vk {

pan_slider::pan_slider(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(sizeHint());
}

QSize pan_slider::sizeHint() const {
    return {100, bar_height + 2 * knob_overhang};
}

void pan_slider::set_range(int min, int max) {
    if (min >= max) return;
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    update();
}

void pan_slider::set_value(int value) {
    const int v = std::clamp(value, min_, max_);
    if (v == value_) return;
    value_ = v;
    update();
}

void pan_slider::set_checked_glow(uint16_t color, int width, int spread, uint8_t opa) {
    glow_color_ = color;
    glow_width_ = width;
    glow_spread_ = spread;
    glow_opa_ = opa;
    update();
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
    const qreal inset = (bar_height + 2 * knob_overhang) / 2.0;
    return {inset, (height() - bar_height) / 2.0, std::max(0.0, width() - 2 * inset),
            static_cast<qreal>(bar_height)};
}

qreal pan_slider::x_of(int value) const {
    const QRectF bar = bar_rect();
    return bar.left() + bar.width() * (value - min_) / (max_ - min_);
}

int pan_slider::value_at(qreal x) const {
    const QRectF bar = bar_rect();
    if (bar.width() <= 0) return value_;
    const qreal f = std::clamp((x - bar.left()) / bar.width(), 0.0, 1.0);
    return min_ + static_cast<int>(std::lround(f * (max_ - min_)));
}

void pan_slider::drag_to(qreal x) {
    const int v = value_at(x);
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
    dragging_ = true;
    emit pressed();
    drag_to(e->position().x());
}

void pan_slider::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) {
        dragging_ = false;
        e->ignore();
        return;
    }
    drag_to(e->position().x());
}

void pan_slider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) dragging_ = false;
}

void pan_slider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF bar = bar_rect();
    const qreal r = bar.height() / 2;
    if (obj_has_checked(this) && glow_opa_ > 0) {
        QColor glow = color565(glow_color_);
        const int layers = std::max(1, glow_width_ / 2);
        for (int i = layers; i >= 1; --i) {
            glow.setAlphaF(glow_opa_ / 255.0 / (layers + 1));
            const qreal grow = glow_spread_ + i * 2.0;
            p.setBrush(glow);
            p.drawRoundedRect(bar.adjusted(-grow, -grow, grow, grow), r + grow, r + grow);
        }
    }
    p.setBrush(color565(palette::grey_lighten_2));
    p.drawRoundedRect(bar, r, r);
    // Symmetrical: the indicator runs from zero (or the nearer end) to the value.
    const qreal zero = x_of(std::clamp(0, min_, max_));
    const qreal at = x_of(value_);
    p.setBrush(color565(palette::blue));
    p.drawRoundedRect(
        QRectF(QPointF(std::min(zero, at), bar.top()), QPointF(std::max(zero, at), bar.bottom())),
        r, r);
    const qreal knob = bar.height() + 2 * knob_overhang;
    p.drawEllipse(QRectF(at - knob / 2, bar.center().y() - knob / 2, knob, knob));
}

} // namespace vk
