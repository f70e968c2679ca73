// Hex lines of the link traffic for the "-ps" and "-pr" dumps:
//   <prefix><bytes as %02X, no separator> ts: <tick count>
// Only bytes of whole frames whose CRC checks are printed. Key=value frames
// (commands 56, 57, 58) may carry passwords and network keys: of those only
// the start byte, the length and the command byte are printed. Every other run
// of bytes (a damaged frame, noise, the part of a frame that the next chunk
// completes) shows as its length only, "[N bytes]": a damaged key=value frame
// cannot be told from any other, so none of its bytes is printed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk {

// One direction of the traffic. Received chunks need not start or end at a
// frame boundary: the bytes of a frame still incomplete at the end of a chunk
// are kept, so the next chunk can check it whole and print the rest of it.
class hex_dump {
public:
    // The line for `data` without printing it.
    std::string format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);
    // Prints the line through the console log.
    void log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms);

private:
    // The end of the earlier chunks from where a frame may begin that has not
    // arrived whole yet (at most one frame less a byte).
    std::vector<uint8_t> carried_;
};

} // namespace vk
