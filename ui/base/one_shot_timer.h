// A one-shot timer that exists only while it is pending: arming creates it
// (unless one is pending already), expiry deletes it and then runs the action.
// Pages use it to gather a burst of changes into one redraw.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

namespace vk {

class one_shot_timer {
public:
    explicit one_shot_timer(std::function<void()> action) : action_(std::move(action)) {}

    // Starts the timer for `ms` unless one is pending.
    void arm(int ms);
    bool pending() const { return timer_ != nullptr; }
    // The pending timer's interval; 0 when none is pending.
    int interval() const { return timer_ != nullptr ? timer_->interval() : 0; }
    // What expiry does, at once: the timer goes away, then the action runs.
    void fire();
    // Drops a pending timer without running the action.
    void cancel() { timer_.reset(); }

private:
    std::function<void()> action_;
    std::unique_ptr<QTimer> timer_;
};

} // namespace vk
