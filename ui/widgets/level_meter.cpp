#include "ui/widgets/level_meter.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/base/colors.h"
#include "ui/base/offscreen_image.h"

namespace vk {

int meter_ballistics(int step, int current) {
    return std::max(step * 10, current - 5);
}

level_meter::level_meter(QWidget* parent) : QWidget(parent) {
    resize(8, 100);
}

// A meter with zones covers every pixel it owns, so nothing beneath it needs
// repainting when its rows change.
void level_meter::refresh_opacity() {
    setAttribute(Qt::WA_OpaquePaintEvent, zone_rows().red > 0);
}

void level_meter::set_range(int min, int max) {
    if (min >= max) return;
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    images_valid_ = false;
    refresh_opacity();
    repaint_rows(0, height());
}

void level_meter::repaint_rows(int top, int rows) {
    if (!drawn_by_parent_)
        update(0, top, width(), rows);
    else if (parentWidget() != nullptr)
        parentWidget()->update(x(), y() + top, width(), rows);
}

void level_meter::set_value(int value) {
    const int v = std::clamp(value, min_, max_);
    if (v == value_) return;
    const int old_y = level_y();
    value_ = v;
    const int new_y = level_y();
    repaint_rows(std::min(old_y, new_y), std::abs(new_y - old_y));
}

int level_meter::level_y() const {
    const int h = height();
    return h - (value_ - min_) * h / (max_ - min_);
}

// The yellow zone starts 7/12 and the red zone 11/12 up the range.
level_meter::zones level_meter::zone_rows() const {
    const int h = height();
    const int span = max_ - min_;
    const int yellow_from = span * 7 / 12;
    const int red_from = span * 11 / 12;
    zones z;
    z.green = h * yellow_from / span;
    z.yellow = (red_from - yellow_from) * h / span;
    if (width() <= 0 || h <= 0 || z.green <= 0 || z.yellow <= 0) return {};
    z.red = h - z.yellow - z.green;
    if (z.red <= 0) return {};
    return z;
}

int level_meter::red_rows() const {
    return zone_rows().red;
}
int level_meter::yellow_rows() const {
    return zone_rows().yellow;
}
int level_meter::green_rows() const {
    return zone_rows().green;
}

void level_meter::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    images_valid_ = false;
    refresh_opacity();
}

// Both images are made at the device-pixel ratio the meter is shown at. A
// meter drawn by its parent is hidden and gets no resize events: its size is
// checked here.
void level_meter::ensure_images(qreal dpr) {
    if (images_valid_ && dpr == images_dpr_ && images_size_ == size()) return;
    images_valid_ = true;
    images_dpr_ = dpr;
    images_size_ = size();
    unlit_ = lit_ = QImage();
    const zones z = zone_rows();
    if (z.red <= 0) return;
    const QSize px = size() * dpr;
    unlit_ = offscreen_image_create(px.width(), px.height(), false);
    unlit_.fill(color565(unlit_color));
    unlit_.setDevicePixelRatio(dpr);
    lit_ = offscreen_image_create(px.width(), px.height(), false);
    lit_.setDevicePixelRatio(dpr);
    auto p = offscreen_begin(lit_);
    p->setRenderHint(QPainter::Antialiasing, false);
    const int w = width();
    p->fillRect(0, 0, w, z.red, color565(red_color));
    p->fillRect(0, z.red, w, z.yellow, color565(yellow_color));
    p->fillRect(0, z.red + z.yellow, w, z.green, color565(green_color));
    offscreen_end(std::move(p));
}

void level_meter::paintEvent(QPaintEvent* e) {
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    // The ratio of the buffer the paint lands in: read there, it costs no
    // walk up to the window and its screen on every paint.
    const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    draw(p, e->rect(), target != nullptr ? target->devicePixelRatioF() : devicePixelRatioF());
}

void level_meter::draw(QPainter& p, const QRect& dirty, qreal dpr) {
    if (width() <= 0 || height() <= 0) return;
    ensure_images(dpr);
    if (lit_.isNull()) return;
    const int y = level_y();
    const QRect dark = QRect(0, 0, width(), y).intersected(dirty);
    const QRect lit = QRect(0, y, width(), height() - y).intersected(dirty);
    auto source = [dpr](const QRect& r) {
        return QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    };
    if (!dark.isEmpty()) p.drawImage(QRectF(dark), unlit_, source(dark));
    if (!lit.isEmpty()) p.drawImage(QRectF(lit), lit_, source(lit));
}

} // namespace vk
