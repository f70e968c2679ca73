// The input page pictures of vkm50-mixer-shot: a mono input (input 6,
// "Vocal 1") and a stereo input (input 21) with shaped equalisers, sends of
// every width and a selected band, each opened from its layer strip.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that shape both inputs' equalisers and
// sends.
std::vector<std::string> input_scene_commands();

// Writes DIR/input_mono.png and DIR/input_stereo.png, then
// input_aux_selected.png and input_main_right_selected.png (the stereo
// input with a send tile selected). False, with a message
// on standard error, when a file cannot be written or a page not reached.
bool input_shots(mixer_session& session, const std::string& dir);

} // namespace vk::shot
