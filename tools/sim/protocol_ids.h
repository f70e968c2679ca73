// Command bytes and parameter ids the mixer side of the link deals with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk::sim {

// Sets the command bytes that pick a handler for each frame, and the parameter ids and table sizes
// shared by the state, ownership and answering code.
enum command : uint8_t {
    cmd_identity = 0,
    cmd_recall = 1,
    cmd_write = 3,
    cmd_mode_name = 4,
    cmd_read = 6,
    cmd_mode_name_write = 16,
    cmd_save = 17,
    cmd_push = 37,
    cmd_chan_name = 46,
    cmd_chan_name_write = 47,
    cmd_network_list = 56,
    cmd_kv_query = 57,
    cmd_kv_command = 58,
    cmd_scene_read_block = 90,
    cmd_scene_write_block = 91,
    cmd_scene_commit = 92,
    cmd_scene_read_text = 93,
    cmd_scene_write_text = 94,
    cmd_panel_event = 96,
    cmd_panel_lights = 99,
    cmd_scene_read_name = 106,
    cmd_scene_write_name = 107,
    cmd_media_reply = 0x71,
    cmd_media_request = 0x72,
};

// Ids count from 0, so the last one is 2619 - 1 = 2618.
constexpr size_t param_count = 2619;
constexpr uint16_t id_last = 2618;
constexpr uint16_t id_meter_first = 2;
constexpr uint16_t id_meter_last = 53;
constexpr uint16_t id_factory_reset = 56;
constexpr uint16_t id_current_mode = 2196;
// This range overlaps the ownership ids 2282 to 2290 and contains the lock state 2291; a recall
// skips it whole.
constexpr uint16_t id_media_first = 2281;
constexpr uint16_t id_media_last = 2292;
constexpr uint16_t id_lock_state = 2291;

constexpr uint16_t product_code = 0xE002;
constexpr uint8_t protocol_revision = 0x26;

constexpr int mode_count = 16;
constexpr int chan_name_slots = 64;
// Counted in bytes, so fewer characters fit when some take several bytes in UTF-8.
constexpr size_t name_max = 31;

inline bool is_meter_id(uint32_t id) {
    return id >= id_meter_first && id <= id_meter_last;
}

} // namespace vk::sim
