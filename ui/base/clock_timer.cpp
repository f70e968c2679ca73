/*
 * Runs timers against one replaceable clock. Each clock_timer enters itself in its timer_clock's
 * list and leaves it when destroyed, so the clock must outlive its timers. Normally a QTimer wakes
 * the timer and run_if_due() asks the clock whether it is time; in manual mode run_due() goes
 * through the list instead.
 */
#include "ui/base/clock_timer.h"

#include <algorithm>

#include "ui/base/ui_clock.h"

namespace vk {

timer_clock::timer_clock() : now_(ui_now_ms) {}

timer_clock::~timer_clock() = default;

void timer_clock::drive_manually(std::function<uint32_t()> now) {
    now_ = std::move(now);
    manual_ = true;
    // The timers stay active and now wait for run_due().
    for (clock_timer* t : timers_)
        t->wake_.stop();
}

void timer_clock::run_due() {
    // A timer's action may start or stop others: look at a copy.
    const std::vector<clock_timer*> timers = timers_;
    // The copy may still hold a timer that an earlier action destroyed, so each is looked up in
    // the live list before it is touched.
    for (clock_timer* t : timers)
        if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->run_if_due();
}

clock_timer::clock_timer(timer_clock& clock, std::function<void()> action)
    : clock_(clock), action_(std::move(action)) {
    wake_.setSingleShot(true);
    QObject::connect(&wake_, &QTimer::timeout, [this] {
        run_if_due();
        // This also covers a wake that came before the clock reached the due time.
        if (active_) arm_wake();
    });
    clock_.timers_.push_back(this);
}

clock_timer::~clock_timer() {
    auto& timers = clock_.timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void clock_timer::start(uint32_t ms, bool repeat) {
    active_ = true;
    repeat_ = repeat;
    interval_ = ms;
    started_ = clock_.now();
    arm_wake();
}

void clock_timer::stop() {
    active_ = false;
    wake_.stop();
}

bool clock_timer::due() const {
    // Unsigned subtraction survives the clock's wrap: started at 4294967290 and now at 4, 10 ms
    // have passed.
    return active_ && static_cast<uint32_t>(clock_.now() - started_) >= interval_;
}

void clock_timer::run_if_due() {
    if (!due()) return;
    // The state changes before the action runs, so a start() or stop() inside the action stands.
    // Missed intervals are not made up: a 100 ms timer started at 0 and first run at 350 is next
    // due at 450.
    if (repeat_)
        started_ = clock_.now();
    else
        stop();
    action_();
}

// Qt wakes the timer when it falls due by the clock (never in manual mode).
void clock_timer::arm_wake() {
    if (clock_.manual() || !active_) return;
    const uint32_t elapsed = clock_.now() - started_;
    const uint32_t left = elapsed >= interval_ ? 0 : interval_ - elapsed;
    // At least 1 ms, so a repeating timer with interval 0 does not fire on every pass of the event
    // loop.
    wake_.start(static_cast<int>(std::max<uint32_t>(left, 1)));
}

} // namespace vk
