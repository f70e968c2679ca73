/*
 * Buffers received bytes between a transport's receive handler, which fills the queue, and the
 * engine's poll, which drains it in bounded chunks.
 */
#include "link/queued_link.h"

#include "link/clock.h"
#include "link/ring_buffer.h"

namespace vk {

queued_link::queued_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake)
    : dumps_(dumps), clock_(clock), wake_(std::move(wake)) {}

size_t queued_link::enqueue(const uint8_t* data, size_t len) {
    size_t kept = 0;
    for (size_t i = 0; i < len; ++i)
        if (queue_.push(data[i])) ++kept;
    if (wake_) wake_();
    return kept;
}

size_t queued_link::recv(ring_buffer& frame_queue) {
    uint8_t staging[link_recv_chunk];
    size_t n = 0;
    // With 1000 bytes queued, four successive calls take 320, 320, 320 and 40.
    while (n < link_recv_chunk && queue_.pop(staging[n]))
        ++n;
    if (n == 0) return 0;
    if (dumps_.dump_received) received_dump_.log_hex("R: ", staging, n, clock_.now_ms());
    frame_queue.write(staging, n);
    return n;
}

} // namespace vk
