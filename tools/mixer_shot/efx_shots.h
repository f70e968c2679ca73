// The effects page pictures of vkm50-mixer-shot: effect 1 on a factory
// program and effect 2 on a user program with its "效果" tile selected (the
// edit image shown), each with a shaped equaliser and sends, opened from the
// layer 3 strip, and effect 2's type popup.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that set both units' programs, types,
// parameters, equalisers and sends.
std::vector<std::string> efx_scene_commands();

// Writes DIR/efx_factory.png, DIR/efx_user.png and DIR/efx_types.png (effect
// 2's type popup open). False, with a message on
// standard error, when a file cannot be written or a page not reached.
bool efx_shots(mixer_session& session, const std::string& dir);

} // namespace vk::shot
