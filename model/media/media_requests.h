// Payloads of the requests sent to the mixer's media player (command 0x72).
//
// A payload is a sequence of 3-byte instructions: a 16-bit value, low byte
// first, then an opcode. 0xD1 carries the high half and 0xD2 the low half of a
// 32-bit argument; 0xD0 comes last and names the walk operation (1 play file,
// 2 enter folder, 8 next item). Every other opcode is a player command.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

constexpr uint8_t media_request_cmd = 0x72;
constexpr uint8_t media_reply_cmd = 0x71;
constexpr size_t media_request_max = 9;

struct media_request {
    uint8_t bytes[media_request_max] = {};
    size_t size = 0;
};

// Player commands that carry no argument.
enum class media_command : uint8_t {
    play = 0xA0,
    pause = 0xA1,
    bt_play_pause = 0xA2,
    previous = 0xA4,
    next = 0xA6,
    repeat = 0xAA,
    record = 0xE0,
    select_udisk = 0xA8,
    select_record = 0xC8,
    select_bluetooth = 0xC7,
    select_usb_audio = 0xB5,
};

// Number of S/PDIF inputs the source selection can name.
constexpr int media_spdif_inputs = 3;

media_request media_command_request(media_command command);
// S/PDIF input `input` (0 .. 2); an empty request (size 0) for any other value.
media_request media_spdif_request(int input);
// Enter the folder whose file id is `id`, bytes as received (high byte first).
media_request media_enter_folder_request(const uint8_t id[4]);
// Play the file whose file id is `id` (host order).
media_request media_play_file_request(uint32_t id);
// The entry after item `index` of the folder being listed.
media_request media_next_item_request(uint16_t index);

} // namespace vk
