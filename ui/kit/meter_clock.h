// The display timer that every meter of a window shares. A pass sets the
// meters of every running meter set from the table, at most every 20 ms
// while a meter moves. Readings that arrive from the mixer are shown by a
// pass before the program sleeps again, once that pass is about due (at
// once while the meters rest): meters fed at the display rate take one pass
// per frame and no timer wake-up of their own, and the timer runs only the
// passes between frames (falling meters, readings that come slower). After
// a few passes in a row that move nothing the timer rests; a request, a
// reading or a new set wakes it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <vector>

namespace vk {

class param_table;

constexpr int meter_request_ms = 50;
constexpr int meter_display_ms = 20;
constexpr int meter_display_rest_after = 3; // still passes in a row
// How far a pass may move to meet a frame: a frame this much before the
// period is up is shown at once, and while frames come the timer waits this
// much past the period for the next one.
constexpr int meter_frame_slack_ms = 5;

// What the clock runs a pass over: a set of meters that sets itself from the
// table and says whether a meter moved.
class meter_display_client {
public:
    virtual bool show() = 0;

protected:
    ~meter_display_client() = default;
};

class meter_clock : public QObject {
public:
    explicit meter_clock(const param_table& table);

    void join(meter_display_client* set);
    void leave(meter_display_client* set);

    // A request went out: one pass follows (the answer's, or the timer's when
    // no answer comes), which lets the timer rest again unless a meter moves.
    void wake();
    // One pass over every joined set, as the timer runs it.
    void pass();
    bool resting() const { return !timer_.isActive(); }

private:
    // Before the event loop sleeps: new readings get their pass.
    void about_to_block();
    void arm(qint64 ms);
    qint64 since_pass() const;

    const param_table& table_;
    std::vector<meter_display_client*> sets_;
    QTimer timer_;
    QElapsedTimer last_pass_;
    uint32_t seen_serial_ = 0;
    int still_passes_ = 0;
};

} // namespace vk
