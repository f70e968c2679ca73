// Reading typed text back into a raw value.
#pragma once

#include <cstdint>
#include <string_view>

namespace vk {

class param_table;

// The raw value that typed `text` gives for a parameter of value type `type`
// whose current raw value is `current`. Numbers are clamped to the type's
// limits; text that fits none of the type's forms gives a plain integer when it
// is one (clamped to 0 ... 65535), otherwise `current`. Level types (13, 14,
// 15) read decibels only in mode 0 and keep their two switch bits.
int value_parse(std::string_view text, int type, uint16_t current, int mode);

// The same for the id's type and current value.
int value_parse(const param_table& table, std::string_view text, uint16_t id, int mode);

// True when `text` is in one of the forms value_parse reads for `type` in
// `mode` (a plain integer always is); false when it would fall back to the
// current value because nothing in it was understood.
bool value_parse_reads(std::string_view text, int type, int mode);

} // namespace vk
