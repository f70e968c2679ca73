/*
 * Moves bytes through a fixed ring, publishing each index with a release store that the other
 * side's acquire load pairs with.
 */
#include "link/byte_queue.h"

namespace vk {

byte_queue::byte_queue(size_t capacity) : storage_(capacity) {}

bool byte_queue::push(uint8_t byte) {
    const size_t cap = storage_.size();
    if (cap == 0) return false;
    const size_t w = write_.load(std::memory_order_relaxed);
    const size_t next = (w + 1) % cap;
    if (next == read_.load(std::memory_order_acquire)) return false;
    storage_[w] = byte;
    // Stored after the byte, so a consumer seeing the new index also sees the data.
    write_.store(next, std::memory_order_release);
    return true;
}

bool byte_queue::pop(uint8_t& byte) {
    const size_t r = read_.load(std::memory_order_relaxed);
    if (r == write_.load(std::memory_order_acquire)) return false;
    byte = storage_[r];
    read_.store((r + 1) % storage_.size(), std::memory_order_release);
    return true;
}

size_t byte_queue::count() const {
    const size_t r = read_.load(std::memory_order_acquire);
    const size_t w = write_.load(std::memory_order_acquire);
    // Wrapped case: capacity 8, r = 6, w = 2 gives 2 + 8 - 6 = 4.
    return w >= r ? w - r : w + storage_.size() - r;
}

} // namespace vk
