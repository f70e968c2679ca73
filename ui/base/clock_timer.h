// Timers measured on one millisecond clock. In the program the clock is the
// UI clock and Qt wakes each timer when it falls due; a test drives the clock
// by hand (drive_manually), moves it and calls run_due(), so timed behaviour
// is tested without waiting.
#pragma once

#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

namespace vk {

class clock_timer;

class timer_clock {
public:
    // The UI clock (ui_now_ms).
    timer_clock();
    ~timer_clock();
    timer_clock(const timer_clock&) = delete;
    timer_clock& operator=(const timer_clock&) = delete;

    uint32_t now() const { return now_(); }
    // From now on the time is `now`'s and timers run only from run_due().
    void drive_manually(std::function<uint32_t()> now);
    bool manual() const { return manual_; }
    // Runs each timer that is due by the clock, once.
    void run_due();

private:
    friend class clock_timer;
    std::function<uint32_t()> now_;
    bool manual_ = false;
    std::vector<clock_timer*> timers_;
};

class clock_timer {
public:
    clock_timer(timer_clock& clock, std::function<void()> action);
    ~clock_timer();
    clock_timer(const clock_timer&) = delete;
    clock_timer& operator=(const clock_timer&) = delete;

    // (Re)starts the timer: due `ms` from now, then every `ms` when repeating.
    void start(uint32_t ms, bool repeat);
    void stop();
    bool active() const { return active_; }
    uint32_t interval() const { return interval_; }
    bool repeating() const { return repeat_; }
    bool due() const;
    // Runs the action when the timer is due; a repeating timer is then due
    // again one interval from now, a one-shot timer stops first.
    void run_if_due();

private:
    friend class timer_clock;
    void arm_wake();

    timer_clock& clock_;
    std::function<void()> action_;
    QTimer wake_;
    bool active_ = false;
    bool repeat_ = false;
    uint32_t interval_ = 0;
    uint32_t started_ = 0;
};

} // namespace vk
