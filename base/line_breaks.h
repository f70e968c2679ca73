// Line breaks in one-line text (command lines, console answers): the two
// characters "\n" stand for a line feed.
#pragma once

#include <string>

namespace vk {

// Each "\n" in `text` becomes a line feed.
std::string line_breaks_unescaped(const std::string& text);
// Each line feed in `text` becomes "\n".
std::string line_breaks_escaped(const std::string& text);

} // namespace vk
