// Hex lines of the link traffic for the "-ps" and "-pr" dumps:
//   <prefix><bytes as %02X, no separator> ts: <tick count>
// Key=value frames (commands 56, 57, 58) may carry passwords and network keys:
// of those only the start byte, the length and the command byte are printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vk {

// One direction of the traffic. The dump walks the byte stream frame by frame
// the way the receive parser cuts it, so only a key=value frame that starts at
// a frame boundary is blanked; bytes that merely look like such a header inside
// another frame are printed. Received chunks need not start or end at a frame
// boundary: the walk carries over from one chunk to the next.
class hex_dump {
public:
    // The line for `data` without printing it.
    std::string format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);
    // Prints the line through the console log.
    void log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);

private:
    enum class walk { seeking, after_start, after_length, in_body };

    // Whether byte `i` of the chunk is printed; advances the walk past it.
    bool step(const uint8_t* data, size_t len, size_t i);
    // A start byte at `i` whose whole frame lies in the chunk is taken only
    // when its length and CRC are right; one running past the chunk's end is
    // taken as it comes, as the parser would once the rest arrives.
    static bool frame_is_false(const uint8_t* data, size_t len, size_t i);

    walk state_ = walk::seeking;
    uint8_t length_ = 0;     // L of the frame being walked
    size_t body_left_ = 0;   // its payload and CRC bytes still to come
    bool hide_body_ = false; // a key=value frame: payload and CRC are not printed
};

} // namespace vk
