/*
 * Gives time since construction: the start is subtracted in 64-bit nanoseconds before dividing,
 * and the cast to 32 bits wraps the millisecond count after about 49.7 days.
 */
#include "link/clock.h"

#include <chrono>

namespace vk {

namespace {

int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

steady_clock_source::steady_clock_source() : start_ns_(steady_ns()) {}

uint32_t steady_clock_source::now_ms() {
    return static_cast<uint32_t>((steady_ns() - start_ns_) / 1000000);
}

uint64_t steady_clock_source::now_us() {
    return static_cast<uint64_t>((steady_ns() - start_ns_) / 1000);
}

} // namespace vk
