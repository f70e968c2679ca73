/*
 * Turns a byte stream that arrives in arbitrary pieces into whole frames. feed queues the bytes in
 * a ring buffer and calls cut after each write; what cut leaves there waits for the next feed, so
 * one reader must serve one stream.
 */
#include "tools/sim/frame_reader.h"

#include <algorithm>

#include "link/frame_codec.h"

namespace vk::sim {

namespace {

constexpr size_t queue_size = 4096;

} // namespace

frame_reader::frame_reader() : queue_(ring_create(queue_size, false)) {}

std::vector<bytes> frame_reader::feed(const uint8_t* data, size_t n) {
    std::vector<bytes> out;
    while (n > 0) {
        size_t room = queue_->capacity() - queue_->count();
        // With no room, take would be 0 and the loop would never advance.
        if (room == 0) {
            queue_->clear(); // only unframeable bytes can fill it: drop them
            room = queue_->capacity();
        }
        const size_t take = std::min(n, room);
        queue_->write(data, take);
        data += take;
        n -= take;
        cut(out);
    }
    return out;
}

void frame_reader::cut(std::vector<bytes>& out) {
    uint8_t buf[frame_buf_size + 1];
    for (bool scan : {false, true}) {
        // A negative size yields no frame but keeps the loop going; only 0 ends the pass.
        for (int size; (size = frame_parse(*queue_, buf, sizeof buf, scan)) != 0;)
            if (size > 0) out.emplace_back(buf, buf + size);
        if (queue_->count() == 0) break;
    }
}

} // namespace vk::sim
