// Where each channel's meter reading lives, and how a reading becomes a level.
//
// Meter ids 2 ... 53 carry two 8-bit readings each (low byte first channel).
#pragma once

#include <array>
#include <cstdint>

namespace vk {

// The meter id of a channel and which byte of it (0 low, 1 high) holds the
// reading; -1 for groups, unknown kinds and channel numbers out of range.
int chan_meter_slot(int kind, int n, int& byte);

// The level 0 ... 12 of each 8-bit reading (meters show level x 10 of 0 ... 120).
const std::array<uint8_t, 256>& meter_level_table();

// The reading of `byte` (0 low, 1 high) of a meter id's raw value.
inline uint8_t meter_reading(uint16_t raw, int byte) {
    return static_cast<uint8_t>(byte != 0 ? raw >> 8 : raw & 0xFF);
}

} // namespace vk
