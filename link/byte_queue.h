// Single-producer, single-consumer byte queue between a receive path and the
// receive poll. One slot always stays empty, so capacity - 1 bytes fit. The
// producer writes only the write index and the consumer only the read index,
// so the two sides need no lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vk {

class byte_queue {
public:
    explicit byte_queue(size_t capacity);

    // Appends one byte; false (byte dropped) when the queue is full.
    bool push(uint8_t byte);
    // Takes the oldest byte; false when the queue is empty.
    bool pop(uint8_t& byte);
    size_t count() const;
    size_t capacity() const { return storage_.size(); }

private:
    std::vector<uint8_t> storage_;
    std::atomic<size_t> read_{0};
    std::atomic<size_t> write_{0};
};

} // namespace vk
