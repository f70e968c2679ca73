/*
 * Advances one retry byte by a tick, using up delay before attempts.
 */
#include "model/retry_byte.h"

namespace vk {

retry_result retry_tick(uint8_t& b) {
    const int delay = retry_delay(b);
    const int attempts = retry_attempts(b);
    const uint8_t keep = b & retry_keep_mask;
    if (delay > 0) {
        b = static_cast<uint8_t>(keep | attempts << 3 | (delay - 1));
        return {false, false};
    }
    if (attempts > 1) {
        // For example 0x20 becomes 0x1D: five waiting ticks, then due again.
        b = static_cast<uint8_t>(keep | (attempts - 1) << 3 | retry_gap);
        return {true, false};
    }
    b = keep;
    return {true, true};
}

} // namespace vk
