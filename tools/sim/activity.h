// Life on the mixer without a client doing anything: meters that move, and an
// optional script that keeps moving one control as if someone worked the panel.
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

#include "tools/sim/client_hub.h"
#include "tools/sim/mixer_state.h"
#include "tools/sim/responder.h"

namespace vk::sim {

class activity : public QObject {
public:
    activity(mixer_state& state, responder& responder, client_hub& hub);

    // Meter step period (0 stops them); `push` also pushes every step's values.
    void set_meters(int period_ms, bool push);
    void step_meters();
    // Moves `id` every `period_ms` (0 stops the script).
    void set_script(int id, int period_ms);
    void step_script();

private:
    mixer_state& state_;
    responder& responder_;
    client_hub& hub_;
    QTimer meter_timer_;
    QTimer script_timer_;
    uint32_t meter_phase_ = 0;
    uint32_t script_phase_ = 0;
    uint16_t script_id_ = 0;
    bool push_meters_ = false;
};

// The meter reading of byte `half` (0, 1) of meter id `id` at step `phase`: a
// level that climbs from well below the scale to its top, different per meter.
uint8_t meter_reading(uint32_t phase, uint16_t id, int half);

} // namespace vk::sim
