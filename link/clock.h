// Millisecond tick source of the link and the engine. Wraps like a 32-bit tick
// count; differences are taken in unsigned arithmetic.
#pragma once

#include <cstdint>

namespace vk {

class clock_source {
public:
    virtual ~clock_source() = default;
    virtual uint32_t now_ms() = 0;
    // Microseconds for fine intervals (round trips); a clock without them
    // counts whole milliseconds.
    virtual uint64_t now_us() { return uint64_t{now_ms()} * 1000; }
};

// Milliseconds since the object was made, from the monotonic system clock.
class steady_clock_source : public clock_source {
public:
    steady_clock_source();
    uint32_t now_ms() override;
    uint64_t now_us() override;

private:
    int64_t start_ns_;
};

// A clock that moves only when told to: for tests and simulations.
class manual_clock : public clock_source {
public:
    explicit manual_clock(uint32_t start_ms = 0) : now_(start_ms) {}
    uint32_t now_ms() override { return now_; }
    void advance(uint32_t ms) { now_ += ms; }
    void set(uint32_t ms) { now_ = ms; }

private:
    uint32_t now_;
};

} // namespace vk
