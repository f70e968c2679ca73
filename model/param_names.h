// Readable names of parameters for history labels, previews and the
// command-line scene listing, in the current language: the channel
// ("Input 3", "Main") and the function ("fader", "EQ band 2 gain"), and a
// value's display text on one line.
#pragma once

#include <cstdint>
#include <string>

#include "model/table_diff.h"

namespace vk {

// "Input 3", "Effect 1", "Output 2", "Main", "Group 1", or "Global" for class 0.
std::string param_channel_label(uint16_t id);
// The function's name within its channel block; "id 2196"-style for globals
// without a known role and "function 30" for unnamed channel functions.
std::string param_function_label(uint16_t id);
// "Input 3 · EQ band 2 gain".
std::string param_label(uint16_t id);
// The display text of `raw` as the id's type shows it, on one line.
std::string param_value_label(uint16_t id, uint16_t raw);

// "Input 3 · EQ band 2 gain: +3.0dB → -1.5dB".
std::string param_change_text(const param_change& c);

} // namespace vk
