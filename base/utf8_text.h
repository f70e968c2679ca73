// UTF-8 helpers for fixed-size text fields.
#pragma once

#include <cstddef>
#include <string>

namespace vk {

// The longest prefix of `text` of at most `max_bytes` bytes that does not end
// inside a multi-byte character. Bytes that are not UTF-8 are treated as
// single characters, so 8-bit text is cut at exactly `max_bytes`.
std::string utf8_cut(const std::string& text, size_t max_bytes);

// The number of characters of `text`: every byte but UTF-8 continuation bytes.
size_t utf8_length(const std::string& text);

} // namespace vk
