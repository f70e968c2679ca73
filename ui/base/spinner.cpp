/*
 * Paints a turning arc and builds the cover that holds one. Showing the spinner starts the
 * animation, each new value requests a repaint, and paintEvent() turns the current value into the
 * arc's position; hiding stops it.
 */
#include "ui/base/spinner.h"

#include <QPainter>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/input_gate.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"

namespace vk {

namespace {
constexpr int ring_width = 8;
constexpr uint16_t ring_color = 0x4208;
constexpr uint16_t arc_color = 0x2D7F;
constexpr uint8_t cover_opa = 178;
constexpr int cover_spinner_period_ms = 1000;
constexpr int cover_spinner_arc_degrees = 60;
} // namespace

QWidget* spinner_cover_create(QWidget* surface, int gap) {
    auto* cover = new QWidget(surface);
    // Keeps a flex layout on the surface from giving the cover a place in its row or column.
    obj_set_ignore_layout(cover);
    box(cover)
        .size(pct(100), pct(100))
        .bg(theme::black, cover_opa)
        .column(gap, flex_align::center, flex_align::center);
    // The cover owns the spinner, and its column layout takes it in as the first child.
    new spinner(cover, cover_spinner_period_ms, cover_spinner_arc_degrees);
    input_layer_add(cover); // Esc does not end the wait
    return cover;
}

spinner::spinner(QWidget* parent, int period_ms, int arc_degrees)
    : QWidget(parent), arc_degrees_(arc_degrees) {
    setFixedSize(side, side);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(period_ms);
    // A loop count of -1 repeats until stopped.
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so a 4 pixel inset keeps the 8 pixel stroke inside the
    // widget.
    const qreal half = ring_width / 2.0;
    const QRectF ring = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(QPen(color565(ring_color), ring_width, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(ring);
    p.setPen(QPen(color565(arc_color), ring_width, Qt::SolidLine, Qt::RoundCap));
    // At 0 the arc starts at 12 o'clock (90 * 16 = 1440), at 90 it starts at 3 o'clock (0).
    const qreal angle = turn_.currentValue().toReal();
    // Qt angles run counter-clockwise in 1/16 degree; the arc turns clockwise.
    p.drawArc(ring, static_cast<int>((90 - angle) * 16), -arc_degrees_ * 16);
}

void spinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_.start();
}

void spinner::hideEvent(QHideEvent* event) {
    turn_.stop();
    QWidget::hideEvent(event);
}

} // namespace vk
