#include "ui/widgets/mini_bar.h"

#include <QPainter>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/palette.h"

namespace vk {

namespace {
constexpr int track_alpha = 51; // a fifth of the colour
}

mini_bar::mini_bar(QWidget* parent, int max, int width, int knob_pad)
    : QWidget(parent), max_(std::max(1, max)), track_width_(width), knob_pad_(knob_pad) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // As wide as the knob, as high as the parent's content.
    box(this).size(width + 2 * knob_pad, pct(100));
}

void mini_bar::set_value(int value) {
    value = std::clamp(value, 0, max_);
    if (value == value_) return;
    value_ = value;
    update();
}

void mini_bar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor color = color565(palette::blue);
    const qreal knob = track_width_ / 2.0 + knob_pad_;
    const qreal x = (width() - track_width_) / 2.0;
    const qreal r = track_width_ / 2.0;
    // The knob's centre travels between the ends of the track, inset by its
    // radius so it stays inside the widget.
    const qreal travel = std::max<qreal>(0, height() - 2 * knob);
    const qreal knob_y = height() - knob - travel * value_ / max_;
    QColor track = color;
    track.setAlpha(track_alpha);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(x, 0, track_width_, height()), r, r);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(x, knob_y, track_width_, height() - knob_y), r, r);
    p.drawEllipse(QPointF(width() / 2.0, knob_y), knob, knob);
}

} // namespace vk
