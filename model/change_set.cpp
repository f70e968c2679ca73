/*
 * Stores the waiting ids as bits and their retry counters as bytes, side by side. Clearing a bit
 * leaves its retry byte alone; only acknowledging resets both.
 */
#include "model/change_set.h"

namespace vk {

namespace {

constexpr uint32_t bit_of(uint16_t id) {
    return 1u << (id % 32);
}

} // namespace

bool change_set::test(uint16_t id) const {
    return id <= param_last_id && (words_[id / 32] & bit_of(id)) != 0;
}

void change_set::set(uint16_t id) {
    if (id <= param_last_id) words_[id / 32] |= bit_of(id);
}

void change_set::clear(uint16_t id) {
    if (id <= param_last_id) words_[id / 32] &= ~bit_of(id);
}

// Going id by id leaves the 5 spare bits of the last word at 0; filled with ones, they would keep
// empty() false after every id was cleared.
void change_set::set_all() {
    for (uint16_t id = 0; id <= param_last_id; ++id)
        set(id);
}

void change_set::clear_all() {
    words_.fill(0);
}

uint16_t change_set::next(uint16_t from) const {
    for (int id = from; id <= param_last_id; ++id) {
        const uint32_t word = words_[id / 32] >> (id % 32);
        if (word == 0) {
            // The loop's ++id then lands on the next word: from 5 with only id 70 set, the search
            // jumps to 32, then 64, and steps to 70.
            id |= 31; // rest of this word is clear
            continue;
        }
        if ((word & 1u) != 0) return static_cast<uint16_t>(id);
    }
    return param_none;
}

bool change_set::empty() const {
    for (uint32_t w : words_) {
        if (w != 0) return false;
    }
    return true;
}

uint8_t& change_set::retry(uint16_t id) {
    if (id > param_last_id) {
        scratch_ = 0;
        return scratch_;
    }
    return retries_[id];
}

uint8_t change_set::retry(uint16_t id) const {
    return id <= param_last_id ? retries_[id] : 0;
}

void change_set::acknowledge(uint16_t id) {
    clear(id);
    if (id <= param_last_id) retry_disarm(retries_[id]);
}

} // namespace vk
