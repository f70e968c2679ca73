/*
 * Maps a value in a range to a row of the widget and fills the rows above it dark and those below
 * it in the colours of three zones. The zone heights are worked out from the current height and
 * range on each use, so nothing has to be kept in step. A changed value repaints only the rows
 * between the old and the new level, either on the meter itself or on its parent.
 */
#include "ui/widgets/level_meter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/base/colors.h"

namespace vk {

// A report of step 10 at 102 gives max(100, 97) = 100; step 0 at 3 gives max(0, -2) = 0, so the
// fall stops at the step's own level.
int meter_ballistics(int step, int current) {
    return std::max(step * 10, current - 5);
}

level_meter::level_meter(QWidget* parent) : QWidget(parent) {
    resize(8, 100);
}

// A meter with zones covers every pixel it owns, so nothing beneath it needs
// repainting when its rows change.
void level_meter::refresh_opacity() {
    // draw() paints nothing when there are no zones, so the meter must not claim to be opaque
    // then.
    setAttribute(Qt::WA_OpaquePaintEvent, zone_rows().red > 0);
}

void level_meter::set_range(int min, int max) {
    // Keeps max_ - min_ above zero, which level_y and zone_rows divide by.
    if (min >= max) return;
    min_ = min;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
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
    // With height 100 and range 0 ... 120, value 60 gives row 50 and value 90 gives row 25, so
    // going from one to the other repaints rows 25 to 49.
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
    // Red takes what rounding leaves, so the zones always add up to the height: for 100 rows and a
    // span of 120, green is 58, yellow 33 and red 9.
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
    refresh_opacity();
}

void level_meter::paintEvent(QPaintEvent* e) {
    if (width() <= 0 || height() <= 0) return;
    QPainter p(this);
    draw(p, e->rect());
}

// The dark rows above the level, then the lit part of each zone below it.
void level_meter::draw(QPainter& p, const QRect& dirty) const {
    const zones z = zone_rows();
    if (z.red <= 0) return;
    const int w = width();
    const int y = level_y();
    auto fill = [&](int top, int bottom, uint16_t color) {
        if (bottom <= top) return; // QRect would flip a negative height
        const QRect r = QRect(0, top, w, bottom - top).intersected(dirty);
        if (!r.isEmpty()) p.fillRect(r, color565(color));
    };
    fill(0, y, unlit_color);
    const int yellow_top = z.red;
    const int green_top = z.red + z.yellow;
    // Each zone starts at the level or at its own top, whichever is lower on screen. With the
    // level at row 25 and zones of 9, 33 and 58 rows, red is empty, yellow fills 25 to 41 and
    // green 42 to 99.
    fill(std::max(y, 0), yellow_top, red_color);
    fill(std::max(y, yellow_top), green_top, yellow_color);
    fill(std::max(y, green_top), height(), green_color);
}

} // namespace vk
