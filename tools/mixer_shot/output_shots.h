// The output page pictures of vkm50-mixer-shot: aux output 3 with a shaped
// equaliser, delay, inverted phase and frequency shift, a band tab selected,
// and the main output with aux outputs 1 and 3 grouped and its group popup
// open, each opened from its layer 3 strip.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that set both outputs and the group.
std::vector<std::string> output_scene_commands();

// Writes DIR/output_aux.png and DIR/output_main_group.png. False, with a
// message on standard error, when a file cannot be written or a page not
// reached.
bool output_shots(mixer_session& session, const std::string& dir);

} // namespace vk::shot
