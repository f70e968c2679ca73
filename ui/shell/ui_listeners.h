// What the surface shows of the engine's events: the navigation bar's mini
// faders, the identity message, the end of the loading overlay, the notices,
// and the shown page asking again for its values once the mixer is unlocked.
// The shell keeps one for the run; page tests make their own.
#pragma once

#include <vector>

#include "model/engine_events.h"

namespace vk {

class ui_listeners {
public:
    explicit ui_listeners(engine_events& events);

private:
    std::vector<scoped_connection> connections_;
};

} // namespace vk
