// The settings pictures of vkm50-mixer-shot: the scenes view with scene names
// of every width, the system view with a 32-byte device name, and the
// language view with its restart notice.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that name the stored modes (the widest
// name fills all 31 bytes), choose mode 3, and give the device a 32-byte
// name and a firmware version.
std::vector<std::string> settings_scene_commands(const std::string& lang);

// Writes DIR/settings_scenes_LANG.png, settings_system_LANG.png and
// settings_language_LANG.png, each view reached through the navigation bar
// and the settings menu. The language choice is written to a file in `dir`'s
// temporary folder, not to the working directory. False, with a message on
// standard error, when a file cannot be written.
bool settings_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
