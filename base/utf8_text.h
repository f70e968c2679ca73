// UTF-8 helpers for fixed-size text fields.
#pragma once

#include <cstddef>
#include <string>

namespace vk {

// The longest prefix of `text` of at most `max_bytes` bytes that does not end
// inside a multi-byte character. Bytes that are not UTF-8 are treated as
// single characters, so 8-bit text is cut at exactly `max_bytes`.
std::string utf8_cut(const std::string& text, size_t max_bytes);

// `text` as valid UTF-8, for showing names that come from outside: a
// surrogate pair written as two 3-byte units (as UTF-16 names are converted
// unit by unit) becomes its character, any other byte that is not part of
// valid UTF-8 is read as Latin-1, and a lone surrogate becomes U+FFFD.
std::string utf8_repair(const std::string& text);

// The number of characters of `text`: every byte but UTF-8 continuation bytes.
size_t utf8_length(const std::string& text);

} // namespace vk
