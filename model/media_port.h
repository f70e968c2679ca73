// What the protocol engine needs of the media link: it hands over every
// received media frame (command 113) and runs the media link's poll step at the
// end of each engine step.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

class media_port {
public:
    virtual ~media_port() = default;
    // One complete received frame (start byte to CRC), `size` bytes.
    virtual void media_on_frame(const uint8_t* frame, size_t size) = 0;
    // The media link's periodic work; runs once per engine step.
    virtual void media_poll() = 0;
    // Milliseconds until media_poll has work again (0: at once), or
    // UINT32_MAX when only a received frame can give it some.
    virtual uint32_t media_next_poll_ms() { return UINT32_MAX; }
};

} // namespace vk
