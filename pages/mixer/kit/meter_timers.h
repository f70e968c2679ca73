// The two meter timers of a mixer page: every 50 ms the meter ids of the shown
// strips are requested, every 20 ms the shown meters are set from the table.
// Requests and readings count only while the meters are live (connected and
// the table read); otherwise the display pass lets the meters fall to zero,
// so a lost link or the demo shows no signal. After being offline the meters
// stay down until the readings asked for since have been answered: the table
// still holds the readings from before. The timers exist only between start()
// and stop(), i.e. while the page is shown. After a few display passes in a
// row that move no meter, the display timer rests until the next request, so
// still meters do not wake the program 50 times a second; a pass that moves a
// meter keeps it running.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "ui/kit/meter_clock.h"

namespace vk {

class meter_timers {
public:
    struct hooks {
        std::function<bool()> live;
        std::function<void()> request;  // param_request of the shown meter ids
        std::function<bool()> display;  // set the shown meters; true when one moved
        std::function<bool()> fall;     // the shown meters toward 0; true when one moved
        std::function<bool()> answered; // no requested meter id awaits its answer
    };

    explicit meter_timers(hooks h) : hooks_(std::move(h)) {}

    // Creates whichever timer is missing.
    void start();
    // Deletes both timers.
    void stop();
    bool running() const { return request_ != nullptr && display_ != nullptr; }
    int request_interval() const { return request_ ? request_->interval() : 0; }
    int display_interval() const { return display_ ? display_->interval() : 0; }
    bool display_resting() const { return display_ != nullptr && !display_->isActive(); }

    // One tick of each timer, as it runs when the timer expires.
    void request_tick();
    void display_tick();

private:
    std::unique_ptr<QTimer> make(int ms, void (meter_timers::*tick)());

    // Whether the display shows the table's readings now, after noting
    // whether the meters are live.
    bool readings_fresh(bool live);

    hooks hooks_;
    int still_passes_ = 0;
    bool stale_ = false; // offline since the last readings were answered
    bool asked_ = false; // requested while live since going stale
    std::unique_ptr<QTimer> request_;
    std::unique_ptr<QTimer> display_;
};

} // namespace vk
