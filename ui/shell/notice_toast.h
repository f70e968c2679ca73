// How the engine's notices look: a success in green, a failure in red.
#pragma once

#include <cstdint>

#include "model/engine_events.h"

namespace vk {

uint16_t notice_color(notice::severity level);

// A notice about the mixer's answer to a request: a toast in the 20-pixel
// font that blocks clicks while it shows.
void notice_show(const notice& n);

} // namespace vk
