// Texts the network page sends as values of the mixer's settings (network
// names and keys): each must fit one key=value line the mixer reads.
#pragma once

#include <string>

namespace vk {

// True when `text` has no line break (it would start a setting of its own)
// and at most 63 bytes; otherwise a red message box says why.
bool network_value_ok(const std::string& text);

} // namespace vk
