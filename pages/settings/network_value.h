// Texts the network page sends as values of the mixer's settings (network
// names and keys): each must fit the longest value the mixer reads. Line
// breaks are refused where every key=value text is written.
#pragma once

#include <string>

namespace vk {

// True when `text` has at most 63 bytes; otherwise a red message box says why.
bool network_value_ok(const std::string& text);

} // namespace vk
