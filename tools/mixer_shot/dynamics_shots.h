// The dynamics pictures of vkm50-mixer-shot: input 4's gate and compressor
// overlay (both on, the ratio selected) opened from its page, and output 3's
// limiter overlay (off, greyed), shown over the output page's place until
// that page exists. The values are the widest texts the tiles show.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that set both channels' dynamics.
std::vector<std::string> dynamics_scene_commands();

// Writes DIR/charts_LANG.png and DIR/outcomp_LANG.png. False, with a message
// on standard error, when a file cannot be written or a page not reached.
bool dynamics_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
