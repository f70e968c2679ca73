// The item stream: the byte stream that the mixer's chunk frames carry during a
// folder walk, and the inner messages cut out of it.
//
// Inner message (L + 3 bytes, L high byte first):
//   0     0xAA
//   1, 2  L
//   3     kind: 0 playing file, 2 folder empty, other values a folder entry
//   4, 5  item index, high byte first
//   6     flags: bit 0 file (clear: folder), bit 6 last entry, bit 7 UTF-16 name
//   7     unused
//   8..11 file id, high byte first
//   12..  name, 8-bit text or UTF-16 low byte first, ended by a zero unit
//   L+2   checksum: 8-bit sum of bytes 0 .. L+1
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/media/media_name.h"

namespace vk {

class ring_buffer;

constexpr uint8_t media_message_start = 0xAA;
// Longest inner message accepted.
constexpr size_t media_message_max = 256;
// Shortest inner message: the fixed fields and the checksum, with an empty name.
constexpr size_t media_message_min = 13;
// Capacity of the ring the chunks are gathered in.
constexpr size_t media_ring_size = 512;

constexpr uint8_t media_kind_playing = 0;
constexpr uint8_t media_kind_empty = 2;

struct media_item {
    uint8_t kind = 0;
    bool is_file = false;
    bool last = false;
    bool utf16 = false;
    uint16_t index = 0;
    uint8_t id[4] = {}; // file id, bytes as received
    char name[media_name_size] = {};

    uint32_t file_id() const;
};

// Cuts the next inner message from the front of `stream` into `out` and
// returns its size, or 0 when no complete message is there yet. Bytes before a
// start byte, and a start byte whose message is too short or fails its
// checksum, are dropped one at a time. A message announcing more than
// media_message_max bytes is dropped with as much of it as is buffered.
size_t media_find_message(ring_buffer& stream, uint8_t (&out)[media_message_max]);

// Parses a message returned by media_find_message (at least media_message_min
// bytes) into `item`.
void media_item_parse(const uint8_t* message, size_t size, media_item& item);

} // namespace vk
