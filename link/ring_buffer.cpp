/*
 * Keeps bytes in a circular store addressed by a read and a write position. write() advances the
 * write position, discard() the read position, while peek() and copy() move neither. Equal
 * positions mean either empty or full, so whatever moves one must also settle the full flag.
 */
#include "link/ring_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vk {

std::unique_ptr<ring_buffer> ring_create(size_t capacity, bool overwrite) {
    if (capacity == 0 || capacity > ring_capacity_max) return nullptr;
    // Rounds up to whole words: a capacity of 10 allocates 2 words, 16 bytes, of which 10 are
    // used.
    std::unique_ptr<uint64_t[]> words(new (std::nothrow) uint64_t[(capacity + 7) / 8]);
    if (!words) return nullptr;
    return std::unique_ptr<ring_buffer>(new ring_buffer(std::move(words), capacity, overwrite));
}

ring_buffer::ring_buffer(std::unique_ptr<uint64_t[]> words, size_t capacity, bool overwrite)
    : words_(std::move(words)), data_(reinterpret_cast<uint8_t*>(words_.get())),
      capacity_(capacity), overwrite_(overwrite) {}

void ring_buffer::clear() {
    read_ = 0;
    write_ = 0;
    full_ = false;
}

size_t ring_buffer::count() const {
    if (full_) return capacity_;
    // Once wrapped, read 6 and write 2 in a capacity of 8 give 2 + 8 - 6 = 4 bytes.
    return write_ >= read_ ? write_ - read_ : write_ + capacity_ - read_;
}

bool ring_buffer::peek(uint8_t& byte, size_t offset) const {
    if (offset >= count()) return false;
    byte = data_[(read_ + offset) % capacity_];
    return true;
}

size_t ring_buffer::copy(uint8_t* out, size_t n, size_t offset) const {
    const size_t available = count();
    if (offset >= available) return 0;
    const size_t total = std::min(n, available - offset);
    if (total == 0) return 0;
    const size_t start = (read_ + offset) % capacity_;
    const size_t first = std::min(total, capacity_ - start);
    std::memcpy(out, data_ + start, first);
    std::memcpy(out + first, data_, total - first);
    return total;
}

bool ring_buffer::write(const uint8_t* data, size_t n) {
    if (n == 0 || n > capacity_) return false;
    const size_t free_space = capacity_ - count();
    if (free_space < n) {
        if (!overwrite_) return false;
        // Capacity 8 holding 6, writing 5: 2 are free, so the oldest 3 are skipped.
        read_ = (read_ + (n - free_space)) % capacity_;
        full_ = false;
    }
    const size_t first = std::min(n, capacity_ - write_);
    if (data != nullptr) {
        std::memcpy(data_ + write_, data, first);
        std::memcpy(data_, data + first, n - first);
    } else {
        std::memset(data_ + write_, 0, first);
        std::memset(data_, 0, n - first);
    }
    write_ = (write_ + n) % capacity_;
    // At least one byte was just written, so equal positions can only mean full.
    full_ = write_ == read_;
    return true;
}

size_t ring_buffer::discard(size_t n) {
    const size_t available = count();
    // Discarding nothing must return early, or clearing the flag below would turn a full queue
    // into an empty one.
    if (n == 0 || available == 0) return 0;
    const size_t m = std::min(n, available);
    read_ = (read_ + m) % capacity_;
    full_ = false;
    return m;
}

} // namespace vk
