// The two meter timers of a mixer page: every 50 ms the meter ids of the shown
// strips are requested, every 20 ms the shown meters are set from the table.
// Both do their work only while the meters are live (connected and the table
// read). The timers exist only between start() and stop(), i.e. while the page
// is shown.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

namespace vk {

constexpr int meter_request_ms = 50;
constexpr int meter_display_ms = 20;

class meter_timers {
public:
    struct hooks {
        std::function<bool()> live;
        std::function<void()> request; // param_request of the shown meter ids
        std::function<void()> display; // set the shown meters from the table
    };

    explicit meter_timers(hooks h) : hooks_(std::move(h)) {}

    // Creates whichever timer is missing.
    void start();
    // Deletes both timers.
    void stop();
    bool running() const { return request_ != nullptr && display_ != nullptr; }
    int request_interval() const { return request_ ? request_->interval() : 0; }
    int display_interval() const { return display_ ? display_->interval() : 0; }

    // One tick of each timer, as it runs when the timer expires.
    void request_tick();
    void display_tick();

private:
    std::unique_ptr<QTimer> make(int ms, void (meter_timers::*tick)());

    hooks hooks_;
    std::unique_ptr<QTimer> request_;
    std::unique_ptr<QTimer> display_;
};

} // namespace vk
