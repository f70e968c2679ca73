// A mix in progress, set up in the simulator before the program connects:
// faders at working levels, a few mutes, solos and +48V switches, pans,
// channel names, a linked input pair, group members and a main follower.
#pragma once

#include <string>
#include <vector>

namespace vk::shot {

// The simulator's control commands that set the mix up.
std::vector<std::string> mixer_scene_commands();

} // namespace vk::shot
