/*
 * Keeps a ring of recent writes for each id, so that a value reported later can be matched with
 * one sent before; ids past the table are ignored.
 */
#include "model/write_echoes.h"

#include <algorithm>

#include "model/param_desc.h"

namespace vk {

write_echoes::write_echoes() : by_id_(param_count) {}

void write_echoes::sent(uint16_t id, uint16_t value) {
    if (id >= by_id_.size()) return;
    recent& r = by_id_[id];
    // A retry of the latest value adds nothing.
    const size_t last = (r.next + kept - 1) % kept;
    if (r.count > 0 && r.values[last] == value) return;
    r.values[r.next] = value;
    r.next = static_cast<uint8_t>((r.next + 1) % kept);
    if (r.count < kept) ++r.count;
}

bool write_echoes::was_sent(uint16_t id, uint16_t value) const {
    if (id >= by_id_.size()) return false;
    const recent& r = by_id_[id];
    // Only the first count slots are searched, so the zeros of unused slots never pass for a
    // written 0.
    return std::find(r.values.begin(), r.values.begin() + r.count, value) !=
           r.values.begin() + r.count;
}

bool write_echoes::any_sent(uint16_t id) const {
    return id < by_id_.size() && by_id_[id].count > 0;
}

} // namespace vk
