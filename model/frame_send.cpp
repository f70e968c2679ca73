/*
 * Wraps a command and payload into a frame on the stack and hands it to the link.
 */
#include "model/frame_send.h"
#include "model/frame_command.h"

#include "link/dev_link.h"
#include "link/frame_codec.h"

namespace vk {

int send_frame(dev_link& link, uint8_t cmd, const uint8_t* payload, size_t len) {
    uint8_t buf[frame_payload_max + frame_overhead];
    const size_t size = frame_build(buf, sizeof buf, cmd, payload, len);
    if (size == 0) return 0;
    return link.link_send(buf, size);
}

int param_send_now(dev_link& link, uint16_t id, uint16_t value) {
    uint8_t pair[4];
    // The inner call fills bytes 0 and 1 and returns 2, where the value goes.
    put_u16(pair, put_u16(pair, 0, id), value);
    return send_frame(link, cmd_write, pair, sizeof pair);
}

} // namespace vk
