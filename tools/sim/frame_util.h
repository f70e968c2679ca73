// Small helpers for building and reading frames as byte vectors: the simulator
// keeps every outgoing frame in a vector so fault injection can copy, hold and
// damage it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vk::sim {

using bytes = std::vector<uint8_t>;

struct id_value {
    uint16_t id;
    uint16_t value;
};

// Most (id, value) pairs one frame carries.
constexpr size_t pairs_per_frame_max = 63;

uint16_t get_be16(const uint8_t* p);
void put_be16(bytes& out, uint16_t v);
void put_be32(bytes& out, uint32_t v);

// A complete frame (start byte, length, command, payload, CRC); an empty vector
// when the payload is too long for one frame.
bytes make_frame(uint8_t cmd, const bytes& payload);
bytes make_frame(uint8_t cmd, std::string_view text);

// The payload of a frame of `size` bytes (between the command byte and the CRC).
bytes frame_payload(const uint8_t* frame, size_t size);

// (id, value) pairs and id lists of a payload; a trailing partial item is ignored.
std::vector<id_value> parse_pairs(const bytes& payload);
std::vector<uint16_t> parse_ids(const bytes& payload);

// Frames of `cmd` carrying `pairs`, split so each frame holds at most
// pairs_per_frame_max pairs.
std::vector<bytes> pair_frames(uint8_t cmd, const std::vector<id_value>& pairs);

// Upper-case hex without separators, as in the program's frame dumps.
std::string hex_text(const uint8_t* data, size_t n);

} // namespace vk::sim
