/*
 * Keeps requested slots as bits and lets next_due pick which one to send.
 */
#include "model/name_mask.h"

#include "model/retry_byte.h"

namespace vk {

// The clamp keeps the shift in bit() and the index into retry_ within 64.
name_mask::name_mask(int size) : size_(size < 0 ? 0 : size > max_slots ? max_slots : size) {}

bool name_mask::test(int slot) const {
    return slot >= 0 && slot < size_ && (bits_ & bit(slot)) != 0;
}

void name_mask::request(int slot) {
    if (slot < 0 || slot >= size_) return;
    bits_ |= bit(slot);
    retry_arm(retry_[slot]);
    pending_ = true;
}

void name_mask::request_all() {
    for (int slot = 0; slot < size_; ++slot)
        request(slot);
}

void name_mask::clear(int slot) {
    if (slot >= 0 && slot < size_) bits_ &= ~bit(slot);
}

void name_mask::clear_all() {
    bits_ = 0;
    pending_ = false;
}

int name_mask::next_due() {
    int due_slot = -1;
    // The walk stops at the first due slot, so the retry bytes of later slots do not advance on
    // this tick.
    for (int slot = 0; slot < size_ && due_slot < 0; ++slot) {
        if (!test(slot)) continue;
        if (retry_attempts(retry_[slot]) == 0) {
            clear(slot);
            continue;
        }
        const retry_result r = retry_tick(retry_[slot]);
        if (r.given_up) clear(slot);
        // A slot given up on this tick is still returned if it is also due.
        if (r.due) due_slot = slot;
    }
    if (bits_ == 0) pending_ = false;
    return due_slot;
}

} // namespace vk
