// The meters a page shows, bound to the table's meter readings, with the
// rules they run by: every 50 ms the set asks the mixer for its meter ids,
// and the window's shared display timer (ui/kit/meter_clock.h) sets its meters
// from the table, rising at once and falling by 5 per pass. Requests and
// readings count only while the meters are live (connected and the table
// read); otherwise a pass lets the meters fall to zero, so a lost link or
// the demo shows no signal. After being offline the meters stay down until
// the readings asked for since have been answered: the table still holds
// the readings from before.
//
// A page says which strips and channels it shows (add_strip, add_louder),
// then start() when it is shown and stop() when it is left. A page with a
// timer of its own may instead call request_tick() and display_tick()
// itself and never start the set.
#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

#include "pages/mixer/kit/meter_binding.h"
#include "ui/kit/meter_clock.h"

namespace vk {

class level_meter;
struct page_services;

class meter_set : public meter_display_client {
public:
    explicit meter_set(page_services& services);
    ~meter_set();
    meter_set(const meter_set&) = delete;
    meter_set& operator=(const meter_set&) = delete;

    // ---- what the set shows ----
    void clear();
    // Binds `meters` in order to channel n of `kind` and the channels after
    // it (a stereo strip's partner). A group has no readings: none is bound.
    void add_strip(int kind, int n, const std::vector<level_meter*>& meters);
    // `meter`, bound before, shows the louder of its own reading and that of
    // channel n of `kind`; the set asks for both.
    void add_louder(level_meter* meter, int kind, int n);
    const std::vector<meter_binding>& bindings() const { return bindings_; }
    // The meter ids the set asks for.
    const std::vector<uint16_t>& ids() const { return ids_; }

    // ---- running on the set's request timer and the shared display ----
    // Starts the request timer and joins the display; both idempotent.
    void start();
    void stop();
    bool running() const { return request_ != nullptr && joined_; }
    int request_interval() const { return request_ ? request_->interval() : 0; }
    int display_interval() const { return joined_ ? meter_display_ms : 0; }
    bool display_resting() const { return joined_ && clock_ != nullptr && clock_->resting(); }

    // One request, as the request timer runs it: asks for the ids while live
    // and wakes the display.
    void request_tick();
    // One display pass, as the timer runs it: the shared pass while the set
    // is started, else this set's own.
    void display_tick();

    // This set's part of a pass; true when a meter moved.
    bool show() override;

private:
    // Whether a pass shows the table's readings now, after noting whether
    // the meters are live.
    bool readings_fresh(bool live);

    page_services& services_;
    QPointer<meter_clock> clock_;
    std::vector<meter_binding> bindings_;
    std::vector<uint16_t> ids_;
    std::unique_ptr<QTimer> request_;
    bool joined_ = false;
    bool stale_ = false; // offline since the last readings were answered
    bool asked_ = false; // requested while live since going stale
};

} // namespace vk
