// Reading and writing one key of an INI text the way the Windows
// private-profile functions do: section and key names match without regard
// to case, blanks around names and values are dropped, a value enclosed in
// matching quotes loses them, and everything else on the line after the first
// "=" is the value as written (a ";" or "," inside it is part of it). Lines
// that are no section header and hold no "=" (comments among them) are kept
// but never match.
#pragma once

#include <optional>
#include <string>

namespace vk {

// The value of `key` in the first section named `section`; nothing when the
// section or the key is missing.
std::optional<std::string> profile_get(const std::string& text, const std::string& section,
                                       const std::string& key);

// `text` with `key` = `value` in `section`: the first matching key line is
// replaced, else the key is added at the end of the section, else the
// section is added at the end. Every other line stays as it was.
std::string profile_set(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value);

} // namespace vk
