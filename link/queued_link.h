// Base of the transports whose receive path appends to a byte queue (serial
// and UDP). The receive path calls enqueue(); the engine's receive poll moves
// at most link_recv_chunk bytes per call into the frame queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "link/byte_queue.h"
#include "link/link_flags.h"
#include "link/link_port.h"
#include "link/log_hex.h"

namespace vk {

class clock_source;

class queued_link : public link_port {
public:
    // Moves min(queued, link_recv_chunk) bytes into `frame_queue`, all or
    // nothing: when the frame queue lacks room they are lost. Prints them first
    // when received-data dumps are on. Returns the number taken.
    size_t recv(ring_buffer& frame_queue) override;

    size_t queued() const { return queue_.count(); }

protected:
    queued_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake);

    // Appends the bytes of one reception; those that do not fit are dropped.
    // Wakes the engine. Returns the number kept.
    size_t enqueue(const uint8_t* data, size_t len);

private:
    const link_flags& dumps_;
    clock_source& clock_;
    std::function<void()> wake_;
    byte_queue queue_{link_buffer_size};
    hex_dump received_dump_;
};

} // namespace vk
