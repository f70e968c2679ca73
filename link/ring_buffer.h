// The frame queue: a byte ring whose full flag tells a full queue from an empty
// one, so all `capacity` bytes can be used. The parser reads it in place (peek,
// copy) and consumes with discard. Used on one thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vk {

// Largest capacity ring_create accepts.
constexpr size_t ring_capacity_max = 2147483615;

class ring_buffer {
public:
    void clear();
    size_t count() const;
    size_t capacity() const { return capacity_; }
    bool full() const { return full_; }
    bool overwrite() const { return overwrite_; }

    // The byte at `offset` from the read position; false when there is none.
    bool peek(uint8_t& byte, size_t offset) const;
    // Copies up to `n` bytes starting `offset` bytes after the read position,
    // without consuming them; returns the number copied.
    size_t copy(uint8_t* out, size_t n, size_t offset) const;
    // Appends `n` bytes (zeros when `data` is null), all or nothing. Without
    // overwrite a write that does not fit is refused; with overwrite the oldest
    // bytes make room. A write of 0 or more than `capacity` bytes is refused.
    bool write(const uint8_t* data, size_t n);
    // Drops up to `n` bytes from the read side; returns the number dropped.
    size_t discard(size_t n);

private:
    friend std::unique_ptr<ring_buffer> ring_create(size_t capacity, bool overwrite);
    ring_buffer(std::unique_ptr<uint64_t[]> words, size_t capacity, bool overwrite);

    std::unique_ptr<uint64_t[]> words_; // 8-byte aligned storage
    uint8_t* data_;
    size_t capacity_;
    size_t read_ = 0;
    size_t write_ = 0;
    bool overwrite_;
    bool full_ = false;
};

// A new empty queue, or null when the capacity is 0, above ring_capacity_max or
// cannot be allocated.
std::unique_ptr<ring_buffer> ring_create(size_t capacity, bool overwrite);

} // namespace vk
