/*
 * Draws a pill-shaped bar whose filled part follows a stored percentage: set_value clamps and
 * stores the number and schedules a repaint, and paintEvent lays the fill over a faint track of
 * full width.
 */
#include "pages/media/progress_bar.h"

#include <QPainter>
#include <algorithm>

#include "ui/base/colors.h"
#include "ui/base/palette.h"

namespace vk {

namespace {
constexpr uint8_t track_opa = 76; // the unplayed part: the indicator's colour, faint
} // namespace

progress_bar::progress_bar(QWidget* parent) : QWidget(parent) {}

void progress_bar::set_value(int value) {
    value = std::clamp(value, 0, 100);
    if (value == value_) return;
    value_ = value;
    update();
}

void progress_bar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF r = rect();
    const qreal radius = r.height() / 2;
    QColor track = color565(palette::blue);
    track.setAlpha(track_opa);
    p.setBrush(track);
    p.drawRoundedRect(r, radius, radius);
    if (value_ == 0) return;
    QRectF done = r;
    // The fill is at least as wide as the bar is high, so its ends stay round: on a 200 x 6 bar, 1
    // % would be 2 pixels and is drawn 6 wide.
    done.setWidth(std::max(r.height(), r.width() * value_ / 100.0));
    p.setBrush(color565(palette::blue));
    p.drawRoundedRect(done, radius, radius);
}

} // namespace vk
