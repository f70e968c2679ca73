/*
 * Asks for a page's meter readings on a request timer and shows the answers when the shared clock
 * calls show(). The two sides meet in stale_ and asked_: a pass that finds the link down marks the
 * table's readings old, and they count again only after a live request has been made and answered.
 * Until then each pass lets the meters fall.
 */
#include "pages/mixer/kit/meter_set.h"

#include <algorithm>

#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "ui/kit/page_services.h"

namespace vk {

meter_set::meter_set(page_services& services)
    : services_(services), clock_(&services.meter_display) {}

meter_set::~meter_set() {
    // The clock was given a plain pointer to this set, so the set must leave it before it goes.
    stop();
}

void meter_set::clear() {
    bindings_.clear();
    ids_.clear();
}

void meter_set::add_strip(int kind, int n, const std::vector<level_meter*>& meters) {
    const std::vector<meter_source> sources =
        strip_meter_sources(kind, n, static_cast<int>(meters.size()));
    // Runs over the sources, which may be fewer than the meters; a meter without a source stays
    // unbound.
    for (size_t i = 0; i < sources.size(); ++i)
        bindings_.push_back({meters[i], sources[i]});
    ids_ = meter_ids_of(bindings_);
}

void meter_set::add_louder(level_meter* meter, int kind, int n) {
    const std::vector<meter_source> sources = strip_meter_sources(kind, n, 1);
    auto b = std::find_if(bindings_.begin(), bindings_.end(),
                          [meter](const meter_binding& m) { return m.meter == meter; });
    // An unbound meter or a channel without readings changes nothing.
    if (sources.empty() || b == bindings_.end()) return;
    b->louder = sources.front();
    ids_ = meter_ids_of(bindings_);
}

void meter_set::start() {
    if (request_ == nullptr) {
        request_ = std::make_unique<QTimer>();
        request_->setInterval(meter_request_ms);
        QObject::connect(request_.get(), &QTimer::timeout, [this] { request_tick(); });
        request_->start();
    }
    if (!joined_ && clock_ != nullptr) {
        joined_ = true;
        clock_->join(this);
    }
}

void meter_set::stop() {
    request_.reset();
    if (joined_ && clock_ != nullptr) clock_->leave(this);
    joined_ = false;
}

void meter_set::request_tick() {
    const bool live = meters_live(services_);
    if (live) {
        // Taken before the loop, so it tells of other reads and not of the meter requests made
        // below.
        const bool reads_idle = !services_.table.read_set().pending();
        for (uint16_t id : ids_)
            services_.table.param_request(id);
        asked_ = stale_;
        // With no other read waiting, they leave now rather than with the
        // next paced step, and the answer follows at once.
        if (reads_idle) services_.engine.step_soon();
    }
    // The answers are shown by the next pass; offline, one pass notices it
    // and lets the meters fall.
    if ((live || !stale_) && joined_ && clock_ != nullptr) clock_->wake();
}

void meter_set::display_tick() {
    if (joined_ && clock_ != nullptr)
        clock_->pass();
    else
        show();
}

// Going offline also clears asked_, so a request made before the break cannot end the stale state.
bool meter_set::readings_fresh(bool live) {
    if (!live) {
        stale_ = true;
        asked_ = false;
    } else if (stale_ && asked_ && meters_answered(services_.table, ids_)) {
        stale_ = false;
    }
    return live && !stale_;
}

bool meter_set::show() {
    return readings_fresh(meters_live(services_)) ? meters_show(services_.table, bindings_)
                                                  : meters_fall(bindings_);
}

} // namespace vk
