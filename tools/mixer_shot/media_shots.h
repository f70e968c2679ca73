// The player pictures of vkm50-mixer-shot: the browser and player view while
// a file plays, and the recording view while a recording runs, connected to
// the simulator's media player and its virtual disk.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that add files with the widest names to
// its disk (a long Latin and a long Chinese name).
std::vector<std::string> media_scene_commands();

// Writes DIR/player_playing_LANG.png, player_sources_LANG.png (the source
// drop-down open) and player_recording_LANG.png: the
// player page reached through the navigation bar, the disk walked, a file
// chosen in the lists and played for a few seconds; then the recording
// source chosen in the drop-down and a recording started (and saved again
// afterwards). False, with a message on standard error, when a step does not
// happen in time or a file cannot be written.
bool media_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
