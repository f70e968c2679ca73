// A request mask over name slots (mode names, channel names): one bit and one
// retry byte per slot and a pending flag. At most one slot goes out per
// cadence tick.
#pragma once

#include <array>
#include <cstdint>

namespace vk {

class name_mask {
public:
    static constexpr int max_slots = 64;

    // Slots 0 ... size - 1; size is at most 64.
    explicit name_mask(int size);

    int size() const { return size_; }
    bool test(int slot) const;
    bool empty() const { return bits_ == 0; }
    bool pending() const { return pending_; }

    // Sets the slot's bit, arms its retry byte and sets the pending flag.
    // Slots outside the mask are ignored.
    void request(int slot);
    void request_all();
    // The slot was answered or acknowledged.
    void clear(int slot);
    // Forgets every request and the pending flag.
    void clear_all();

    // One cadence tick: walks the set bits in slot order, ticking each retry
    // byte (a bit whose item is given up is cleared) until one is due, and
    // returns that slot; -1 when none is due. A set bit without attempts left
    // can never go out and is cleared. When no bit is left, the pending flag
    // is cleared.
    int next_due();

private:
    uint64_t bit(int slot) const { return uint64_t{1} << slot; }

    int size_;
    uint64_t bits_ = 0;
    std::array<uint8_t, max_slots> retry_{};
    bool pending_ = false;
};

} // namespace vk
