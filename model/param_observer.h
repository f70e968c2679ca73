// What the parameter table tells the rest of the program.
#pragma once

#include <cstdint>

namespace vk {

class param_observer {
public:
    virtual ~param_observer() = default;
    // A parameter changed locally: the shown page redraws the controls bound to
    // `id` (pushed = false), and the navigation bar's mini fader follows fader
    // levels (value type 14).
    virtual void param_changed(uint16_t id, uint16_t value) = 0;
    // A channel parameter (classes 1 ... 4) was stored: the panel-light refresh
    // starts if a local datacenter is present and it is not already running.
    virtual void channel_param_stored(uint16_t /*id*/) {}
};

} // namespace vk
