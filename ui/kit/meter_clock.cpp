#include "ui/kit/meter_clock.h"

#include <QAbstractEventDispatcher>
#include <algorithm>

#include "model/param_table.h"

namespace vk {

meter_clock::meter_clock(const param_table& table) : table_(table) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { pass(); });
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { about_to_block(); });
}

void meter_clock::join(meter_display_client* set) {
    if (std::find(sets_.begin(), sets_.end(), set) == sets_.end()) sets_.push_back(set);
    wake();
}

void meter_clock::leave(meter_display_client* set) {
    sets_.erase(std::remove(sets_.begin(), sets_.end(), set), sets_.end());
    if (sets_.empty()) timer_.stop();
}

qint64 meter_clock::since_pass() const {
    return last_pass_.isValid() ? last_pass_.elapsed() : meter_display_ms;
}

void meter_clock::arm(qint64 ms) {
    timer_.start(static_cast<int>(std::max<qint64>(ms, 0)));
}

// The answer to a request usually comes first and runs the pass; the timer
// waits a whole period for it.
void meter_clock::wake() {
    if (sets_.empty() || timer_.isActive()) return;
    still_passes_ = std::max(still_passes_, meter_display_rest_after - 1);
    arm(meter_display_ms);
}

void meter_clock::about_to_block() {
    if (sets_.empty() || table_.meter_serial() == seen_serial_) return;
    const qint64 since = since_pass();
    // While the meters rest a pass costs no paint: show a late part of an
    // answer at once rather than wake again for it.
    const bool resting = !timer_.isActive() && still_passes_ >= meter_display_rest_after;
    if (resting || since >= meter_display_ms - meter_frame_slack_ms)
        pass();
    else if (!timer_.isActive())
        arm(meter_display_ms - since);
}

void meter_clock::pass() {
    const uint32_t serial = table_.meter_serial();
    const bool fed = serial != seen_serial_;
    seen_serial_ = serial;
    last_pass_.start();
    bool moved = false;
    for (meter_display_client* s : sets_)
        moved = s->show() || moved;
    still_passes_ = moved ? 0 : still_passes_ + 1;
    if (sets_.empty() || still_passes_ >= meter_display_rest_after) {
        timer_.stop();
        return;
    }
    arm(fed ? meter_display_ms + meter_frame_slack_ms : meter_display_ms);
}

} // namespace vk
