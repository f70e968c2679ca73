/*
 * Keeps one clamped value and one colour, and paints the colour twice: faintly as the track,
 * solidly as the fill.
 */
#include "ui/widgets/value_bar.h"

#include <QPainter>
#include <algorithm>

#include "ui/base/colors.h"

namespace vk {

namespace {
constexpr int border_opa = 76;
constexpr int track_opa = 60;
} // namespace

value_bar::value_bar(QWidget* parent) : QWidget(parent) {
    resize(8, 100);
}

void value_bar::set_value(int value) {
    const int v = std::clamp(value, 0, 100);
    if (v == value_) return;
    value_ = v;
    update();
}

void value_bar::set_indicator_color(uint16_t rgb565) {
    indicator_ = rgb565;
    update();
}

void value_bar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    QColor track = color565(indicator_);
    track.setAlpha(track_opa);
    p.fillRect(inner, track);
    // Rounds down: with 98 inner pixels, value 50 fills 49 and value 1 fills none.
    const int fill = inner.height() * value_ / 100;
    // QRect's bottom() is the last row inside, hence the + 1.
    p.fillRect(QRect(inner.left(), inner.bottom() + 1 - fill, inner.width(), fill),
               color565(indicator_));
    QColor border(Qt::white);
    border.setAlpha(border_opa);
    p.setPen(border);
    // A one-pixel outline extends one pixel past the rectangle's size, so it is shrunk to stay
    // inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vk
