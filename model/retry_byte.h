// The retry byte kept for every item that is sent until the mixer acknowledges
// it: bits 0-2 delay counter, bits 3-5 attempts left, bits 6-7 belong to the
// owner and are never changed here.
#pragma once

#include <cstdint>

namespace vk {

constexpr uint8_t retry_keep_mask = 0xC0;
constexpr int retry_armed_attempts = 4;
// Ticks between two attempts after a due one.
constexpr int retry_gap = 5;

// Attempts 4, delay 0: the item is due at the next tick.
inline void retry_arm(uint8_t& b) {
    b = static_cast<uint8_t>((b & retry_keep_mask) | retry_armed_attempts << 3);
}
// No attempts left, no delay: the item is acknowledged or dropped.
inline void retry_disarm(uint8_t& b) {
    b &= retry_keep_mask;
}
inline int retry_attempts(uint8_t b) {
    return (b >> 3) & 7;
}
inline int retry_delay(uint8_t b) {
    return b & 7;
}

struct retry_result {
    bool due;      // the delay was 0 at the start of the tick: send the item now
    bool given_up; // no attempts left afterwards: drop the item
};

// One tick of an item's schedule. Due items with attempts left wait
// `retry_gap` ticks for the next attempt; the last attempt is given up. An
// armed item is thus due on ticks 1, 7, 13 and 19 and given up on tick 19.
retry_result retry_tick(uint8_t& b);

} // namespace vk
