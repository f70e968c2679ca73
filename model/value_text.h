// Display texts of raw values by value type, and of parameters by id.
#pragma once

#include <cstdint>
#include <string>

namespace vk {

class param_table;

// The display text with its unit ("0.0dB", "L 30%", "1.5kHz", "-∞", "OFF").
// Filter types 16 and 17 give two strings, the family and the slope, joined by
// one NUL character; both are empty for an unknown code.
std::string value_text(int type, uint16_t raw);
// The same without the unit suffix.
std::string value_text_plain(int type, uint16_t raw);

// Texts of the effect parameters A (value type 24) and B (type 25), which
// depend on the effect type t; empty outside 1 ... 32.
std::string effect_param_a_text(int t, uint16_t raw, bool plain = false);
std::string effect_param_b_text(int t, uint16_t raw, bool plain = false);

// The display text of the id's current value; effect parameters use the type
// of their own effect.
std::string param_text(const param_table& table, uint16_t id);
std::string param_text_plain(const param_table& table, uint16_t id);

// The family and the slope of a filter text made by value_text.
std::string filter_text_family(const std::string& text);
std::string filter_text_slope(const std::string& text);

} // namespace vk
