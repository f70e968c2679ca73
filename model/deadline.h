// A one-shot or repeating timer kept as a deadline on a millisecond tick count
// and checked by whoever polls it, so it runs deterministically under any
// clock. Differences are unsigned, so a wrapping tick count is fine.
#pragma once

#include <cstdint>

namespace vk {

class deadline {
public:
    void start(uint32_t now_ms, uint32_t delay_ms) {
        due_ = now_ms + delay_ms;
        running_ = true;
    }
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // True when the deadline has passed.
    bool expired(uint32_t now_ms) const {
        return running_ && static_cast<int32_t>(now_ms - due_) >= 0;
    }
    // Milliseconds until it expires (0 when it has); only while running.
    uint32_t remaining(uint32_t now_ms) const {
        const int32_t left = static_cast<int32_t>(due_ - now_ms);
        return left > 0 ? static_cast<uint32_t>(left) : 0;
    }

private:
    uint32_t due_ = 0;
    bool running_ = false;
};

} // namespace vk
