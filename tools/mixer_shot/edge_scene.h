// A mix at the edges of what the mixer pages show: names long, Chinese and on
// two lines, levels at +10 and -118 dB, both groups with many members (one of
// them every channel a group can hold), the widest effect names, and linked
// pairs that end at the window's right edge.
#pragma once

#include <string>
#include <vector>

namespace vk::shot {

// The simulator's control commands that set the mix up.
std::vector<std::string> edge_scene_commands();

} // namespace vk::shot
