// Hears every value the parameter table stores, split by origin: the user's
// own changes (param_store, bracketed per param_set call so that a change and
// its propagation arrive as one unit) and values from the mixer (param_apply).
// The undo history is the listener.
#pragma once

#include <cstdint>

namespace vk {

class store_listener {
public:
    virtual ~store_listener() = default;
    virtual void local_change_begin() = 0;
    virtual void local_change_end() = 0;
    virtual void local_stored(uint16_t id, uint16_t before, uint16_t after) = 0;
    virtual void remote_stored(uint16_t id, uint16_t before, uint16_t after) = 0;
};

} // namespace vk
