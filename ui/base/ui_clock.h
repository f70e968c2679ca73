// The UI's millisecond tick: milliseconds since the first call, wrapping at
// 32 bits like a system tick count.
#pragma once

#include <cstdint>

namespace vk {

uint32_t ui_now_ms();

} // namespace vk
