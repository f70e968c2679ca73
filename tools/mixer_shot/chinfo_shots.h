// The bus sends overlay pictures of vkm50-mixer-shot: the main output's and
// effect 1's overlays, with sends of every width, some taken before the
// fader, over its bus pages (tools/mixer_session/bus_page.h).
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that set the main and effect 1 sends of
// every source but the two inputs the input pictures shape.
std::vector<std::string> chinfo_scene_commands();

// Writes DIR/chinfo_main_LANG.png and DIR/chinfo_effect_LANG.png (with
// `suffix`, e.g. "_edges", before "_LANG"). False, with a message on standard
// error, when a file cannot be written or the overlay not shown.
bool chinfo_shots(mixer_session& session, const std::string& dir, const std::string& lang,
                  const std::string& suffix);

} // namespace vk::shot
