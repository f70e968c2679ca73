// Names of the media item stream, decoded into a fixed UTF-8 field.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

// The name field of an item: UTF-8 and a terminating NUL.
constexpr size_t media_name_size = 128;
// Raw name bytes taken from a message; the rest of a longer name is cut.
constexpr size_t media_name_raw_max = 126;

// Decodes the raw name of a message (`n` bytes, ended by a zero unit or by the
// end of the message) into `out`, always NUL-terminated, and returns its length.
// UTF-16 units (low byte first) become UTF-8, each unit on its own: surrogates
// are not combined. Cutting never splits a character: a unit whose encoding does
// not fit is left out with everything after it, and 8-bit text that had to be
// cut loses an unfinished multi-byte sequence at its end.
size_t media_name_decode(const uint8_t* raw, size_t n, bool utf16, char (&out)[media_name_size]);

} // namespace vk
