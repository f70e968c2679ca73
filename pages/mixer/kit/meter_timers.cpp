/*
 * Drives a page's meters through callbacks on two timers, one requesting readings and one
 * displaying them. The display timer stops itself after enough passes without movement, and a
 * request tick starts it again; stale_ and asked_ hold back old readings after a time offline.
 */
#include "pages/mixer/kit/meter_timers.h"

namespace vk {

std::unique_ptr<QTimer> meter_timers::make(int ms, void (meter_timers::*tick)()) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(ms);
    QObject::connect(timer.get(), &QTimer::timeout, [this, tick] { (this->*tick)(); });
    timer->start();
    return timer;
}

void meter_timers::start() {
    if (request_ == nullptr) request_ = make(meter_request_ms, &meter_timers::request_tick);
    if (display_ == nullptr) display_ = make(meter_display_ms, &meter_timers::display_tick);
}

void meter_timers::stop() {
    request_.reset();
    display_.reset();
}

void meter_timers::request_tick() {
    if (hooks_.live()) {
        hooks_.request();
        asked_ = stale_;
    }
    // The readings asked for now are shown by the next display pass.
    if (display_ != nullptr && !display_->isActive()) display_->start();
}

bool meter_timers::readings_fresh(bool live) {
    if (!live) {
        stale_ = true;
        asked_ = false;
    } else if (stale_ && asked_ && hooks_.answered()) {
        stale_ = false;
    }
    return live && !stale_;
}

void meter_timers::display_tick() {
    const bool moved = readings_fresh(hooks_.live()) ? hooks_.display() : hooks_.fall();
    // A restart does not clear the count, so a rested display runs one pass per request and rests
    // again unless a meter moved.
    still_passes_ = moved ? 0 : still_passes_ + 1;
    if (still_passes_ >= meter_display_rest_after && display_ != nullptr) display_->stop();
}

} // namespace vk
