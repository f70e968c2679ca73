// Command codes of the protocol frames the client sends and receives.
#pragma once

#include <cstdint>

namespace vk {

enum frame_command : uint8_t {
    cmd_identity = 0,           // discovery request and the identity reply
    cmd_recall = 1,             // recall a stored mode
    cmd_write = 3,              // write values; the mixer acknowledges with the same code
    cmd_mode_name = 4,          // read a mode name
    cmd_values = 6,             // read values and the values reply (the heartbeat)
    cmd_mode_name_write = 16,   // write a mode name
    cmd_save = 17,              // save the table as a mode
    cmd_pushed = 37,            // values changed at the mixer, echoed by the client
    cmd_chan_name = 46,         // read a channel name
    cmd_chan_name_write = 47,   // write a channel name
    cmd_network_list = 56,      // wireless network scan list
    cmd_kv_query = 57,          // key=value query and its answer
    cmd_kv_command = 58,        // key=value command and its result
    cmd_scene_read_block = 90,  // read a block of a stored mode
    cmd_scene_write_block = 91, // write a block into the import area
    cmd_scene_commit = 92,      // store the import area as a mode
    cmd_scene_chan_name = 93,   // read a channel-name slot of a stored mode
    cmd_scene_chan_name_write = 94,
    cmd_panel_events = 96,     // panel keys and encoders
    cmd_panel_lights = 99,     // panel key lights
    cmd_scene_mode_name = 106, // read the name of a stored mode
    cmd_scene_mode_name_write = 107,
    cmd_media = 113, // media player replies
};

} // namespace vk
