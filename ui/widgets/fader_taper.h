// The fader's dB taper: where a level in tenths of a dB sits on the travel
// (0 at the bottom, 1000 at the top) and which level a travel point selects.
#pragma once

#include <array>

namespace vk {

constexpr int fader_taper_count = 61;
constexpr int fader_min_value = -1200; // -inf
constexpr int fader_max_value = 100;   // +10 dB
constexpr int fader_travel_span = 1000;
constexpr int fader_scale_count = 10;

// Tenths of a dB at the 61 evenly spaced travel points.
const std::array<int, fader_taper_count>& fader_taper();

// Travel position 0 ... 1000 of a level: piecewise linear over the taper,
// computed in single precision and truncated.
int fader_pos(int tenths_db);

// The level a travel position 0 ... 1000 selects (clamped): the taper point
// at or below it, within a tenth of a dB.
int fader_value_at(int travel_pos);

// The scale marks (tenths of a dB) and their travel positions, shared by all
// faders.
const std::array<int, fader_scale_count>& fader_scale_marks();
const std::array<int, fader_scale_count>& fader_scale_positions();

} // namespace vk
