/*
 * Two independent timers make values move: one steps all meters, the other sweeps a single control
 * up and down. Both turn their values into a message through the responder and hand it to the hub.
 * Meter values are also written to the mixer state here, whether or not they are pushed.
 */
#include "tools/sim/activity.h"

#include <vector>

namespace vk::sim {

namespace {

// A ramp that goes up and down again, in `steps` steps each way.
uint32_t triangle(uint32_t phase, uint32_t steps) {
    // With 24 steps the period is 48: phase 23 gives 23, 24 gives 24, 25 gives 23, 47 gives 1 and
    // 48 starts again at 0.
    const uint32_t at = phase % (2 * steps);
    return at < steps ? at : 2 * steps - at;
}

constexpr uint32_t fader_steps = 24;
constexpr uint16_t fader_step = 50; // raw units per step: 0 .. 1200

} // namespace

uint8_t meter_reading(uint32_t phase, uint16_t id, int half) {
    // Readings are signed: -128 .. -2 is the low part of the scale, 0 and up the top.
    const int level = -40 + static_cast<int>((phase * 3 + id * 7u + half * 5u) % 56);
    // The level runs from -40 to 15 and is stored as two's complement, so -40 becomes the byte
    // 216.
    return static_cast<uint8_t>(static_cast<int8_t>(level));
}

activity::activity(mixer_state& state, responder& responder, client_hub& hub)
    : state_(state), responder_(responder), hub_(hub) {
    connect(&meter_timer_, &QTimer::timeout, this, [this] { step_meters(); });
    connect(&script_timer_, &QTimer::timeout, this, [this] { step_script(); });
    // Fills the state with readings before any timer runs; push_meters_ is still false, so nothing
    // is dispatched.
    step_meters();
}

void activity::set_meters(int period_ms, bool push) {
    push_meters_ = push;
    meter_timer_.stop();
    if (period_ms > 0) meter_timer_.start(period_ms);
}

void activity::step_meters() {
    ++meter_phase_;
    std::vector<id_value> pairs;
    for (uint16_t id = id_meter_first; id <= id_meter_last; ++id) {
        // Half 1 goes into the high byte, half 0 into the low one.
        const uint16_t value = static_cast<uint16_t>(meter_reading(meter_phase_, id, 1) << 8 |
                                                     meter_reading(meter_phase_, id, 0));
        state_.set(id, value);
        pairs.push_back({id, value});
    }
    if (push_meters_) hub_.dispatch(responder_.set_values(pairs), nullptr);
}

void activity::set_script(int id, int period_ms) {
    script_timer_.stop();
    // Tested after the stop, so a negative id ends a running script as well. The phase is kept,
    // and a new script continues the ramp where the last one left it.
    if (id < 0 || period_ms <= 0) return;
    script_id_ = static_cast<uint16_t>(id);
    script_timer_.start(period_ms);
}

void activity::step_script() {
    ++script_phase_;
    // Phase 30 is on the way down: 48 - 30 = 18 steps, so 900.
    const uint16_t value = static_cast<uint16_t>(triangle(script_phase_, fader_steps) * fader_step);
    hub_.dispatch(responder_.set_values({{script_id_, value}}), nullptr);
}

} // namespace vk::sim
