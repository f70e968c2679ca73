// Hex lines of the link traffic for the "-ps" and "-pr" dumps:
//   <prefix><bytes as %02X, no separator> ts: <tick count>
// Key=value frames (commands 56, 57, 58) may carry passwords and network keys:
// of those only the start byte, the length and the command byte are printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vk {

// One direction of the traffic. Received bytes arrive in chunks that need not
// start at a frame boundary, so the object remembers a key=value frame whose
// payload continues into the next chunk, and the last bytes that may begin a
// frame header.
class hex_dump {
public:
    // The line for `data` without printing it.
    std::string format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);
    // Prints the line through the console log.
    void log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);

private:
    bool hide_next();
    void watch(uint8_t byte);

    size_t hide_left_ = 0;   // payload and CRC bytes of a key=value frame still to come
    uint8_t recent_[2] = {}; // the two bytes before the current one
    size_t recent_len_ = 0;
};

} // namespace vk
