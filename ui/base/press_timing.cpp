#include "ui/base/press_timing.h"

namespace vk {

press_timing::press_timing(QAbstractButton* button, handlers h)
    : QObject(button), handlers_(std::move(h)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(button, &QAbstractButton::pressed, this, [this] { pressed(); });
    connect(button, &QAbstractButton::released, this, [this] { timer_.stop(); });
    connect(button, &QAbstractButton::clicked, this, [this] { clicked(); });
}

void press_timing::pressed() {
    long_ = false;
    timer_.setSingleShot(true);
    timer_.start(long_press_ms);
}

void press_timing::tick() {
    if (!long_) {
        long_ = true;
        timer_.setSingleShot(false);
        timer_.start(repeat_ms);
        if (handlers_.long_press) handlers_.long_press();
        return;
    }
    if (handlers_.repeat) handlers_.repeat();
}

// The button reports a click also after a long press; only a click that
// ended before it counts as a short click.
void press_timing::clicked() {
    if (!long_ && handlers_.short_click) handlers_.short_click();
}

} // namespace vk
