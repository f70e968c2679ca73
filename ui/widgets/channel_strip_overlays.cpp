// The channel strip's overlays over the +48V and pan area: the routing
// selector and the badge.
#include <QTimer>
#include <algorithm>

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/routing_selector.h"
#include "ui/widgets/widget_style.h"

namespace vk {

void channel_strip::show_routing(const channel_model& channels) {
    if (routing_ == nullptr) {
        routing_ = new routing_selector(channels, this);
        obj_set_ignore_layout(routing_);
        routing_->set_border(1, theme::control);
        routing_->set(0, 0);
        routing_->show();
    }
    set_transparent(phantom_, true);
    set_transparent(pan_label_, true);
    set_transparent(pan_, true);
    if (meters_[0] != nullptr) obj_set_hidden(meters_[0], true);
    place_overlays();
}

void channel_strip::set_routing(uint32_t low, uint32_t high) {
    if (routing_ == nullptr) return;
    routing_->set(low, high);
    routing_->set_border((low | high) != 0 ? 1 : 0, theme::control);
    place_overlays(); // the members decide its height
}

void channel_strip::show_badge() {
    if (badge_ == nullptr) {
        badge_ = new QLabel(this);
        badge_->setAlignment(Qt::AlignCenter);
        // A caption wider than the badge wraps onto more lines.
        badge_->setWordWrap(true);
        obj_set_ignore_layout(badge_);
        box(badge_).width(pct(90)).height(content).pad(2).bg(palette::light_green).radius(4);
        set_text_color(badge_, theme::black);
        badge_->show();
    }
    place_overlays();
}

void channel_strip::set_badge(const QString& text) {
    if (badge_ == nullptr) return;
    badge_->setText(text);
    place_overlays();
}

// Top-left at the +48V button; the routing selector reaches down to the
// pan slider's bottom-right corner. The routing selector stays in front.
void channel_strip::place_overlays() {
    const QPoint top_left = phantom_->geometry().topLeft();
    if (badge_ != nullptr) {
        badge_->resize(badge_->width(), badge_->heightForWidth(badge_->width()));
        badge_->move(top_left);
        badge_->raise();
    }
    if (routing_ != nullptr) {
        routing_->setGeometry(routing_area(QRect(top_left, pan_->geometry().bottomRight())));
        routing_->raise();
    }
}

// When the members need more room than the +48V and pan area, the selector
// first takes the place of a hidden SOLO button above, then reaches down,
// never out of the strip.
QRect channel_strip::routing_area(QRect area) const {
    const int need = routing_->heightForWidth(area.width());
    if (need > area.height() && is_transparent(solo_))
        area.setTop(std::max(solo_->geometry().top(), area.bottom() + 1 - need));
    if (need > area.height())
        area.setHeight(std::min(need, contentsRect().bottom() - area.top() + 1));
    return area;
}

// Once the strip's layout has placed its parts: after every layout pass and
// size change, and when the strip is shown.
void channel_strip::place_overlays_later() {
    if (overlays_pending_ || (routing_ == nullptr && badge_ == nullptr)) return;
    overlays_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        overlays_pending_ = false;
        place_overlays();
    });
}

} // namespace vk
