// Which parameter carries a source's send into a bus: for an aux output the
// source's aux send, for the main output its two main sends, for an effect an
// input's effect send.
#pragma once

#include <cstdint>

#include "pages/mixer/kit/strip_tag.h"

namespace vk {

class channel_model;

// The main output's number; the other outputs with sends are the aux outputs 0 ... 5.
constexpr int bus_main_output = 8;

// True for the main output, whose sends have a left and a right level.
bool bus_is_stereo(strip_tag bus);

// The send id of `source` into `bus`: the first level, or with `second` the
// main output's right level (a stereo input's comes from its partner).
// param_none when there is none: an effect into an effect, a second level of
// a mono bus, a bus or source that takes no sends.
uint16_t bus_send_id(const channel_model& channels, strip_tag bus, strip_tag source, bool second);

} // namespace vk
