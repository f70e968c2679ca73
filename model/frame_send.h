// Sending frames on the link: build a frame for a command and its payload and
// hand it to the transport in one call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

class dev_link;

// Builds the frame and sends it. Returns the link's result, or 0 without
// sending when the payload does not fit a frame.
int send_frame(dev_link& link, uint8_t cmd, const uint8_t* payload, size_t len);

// One write pair (command 3) sent at once, without touching the table or its
// bookkeeping.
int param_send_now(dev_link& link, uint16_t id, uint16_t value);

// Appends a big-endian word to `buf` at `pos` and returns the new position.
inline size_t put_u16(uint8_t* buf, size_t pos, uint16_t v) {
    buf[pos] = static_cast<uint8_t>(v >> 8);
    buf[pos + 1] = static_cast<uint8_t>(v & 0xFF);
    return pos + 2;
}

} // namespace vk
