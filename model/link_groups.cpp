/*
 * Lays out the linked positions of each group side by side, so that a lookup walks one short run
 * of members_ instead of all positions. link_groups_build() fills the record and gives each linked
 * position the start and size of its run. link_groups_members() reads that run, with group_of() as
 * its range check.
 */
#include "model/link_groups.h"

#include <algorithm>

#include "model/param_desc.h"

namespace vk {

int link_position(int kind, int n) {
    switch (kind) {
    case kind_input:
        return n >= 0 && n < input_count ? n : -1;
    case kind_output:
        return n >= 0 && n < output_count ? 26 + n : -1;
    case kind_effect:
        return n >= 0 && n < effect_count ? 36 + n : -1;
    default:
        return -1;
    }
}

bool link_groups::link_groups_build(const uint8_t* bytes, size_t count) {
    if (count > link_groups_max || (bytes == nullptr && count > 0)) return false;
    group_.fill(0);
    size_.fill(0);
    begin_.fill(0);
    std::copy(bytes, bytes + count, group_.begin());
    count_ = count;
    // Lay out the positions of each group that occurs at least twice, group by
    // group in order of first occurrence.
    size_t used = 0;
    for (size_t p = 0; p < count_; ++p) {
        const uint8_t g = group_[p];
        // A non-zero size_ marks a position already laid out with an earlier member. Bytes 3, 5,
        // 3, 0, 5 give members_ 0, 2, 1, 4: group 3 begins at 0 and group 5 at 2.
        if (g == 0 || size_[p] != 0) continue;
        const size_t n = static_cast<size_t>(std::count(&group_[p], &group_[count_], g));
        if (n < 2) continue;
        const size_t begin = used;
        for (size_t q = p; q < count_; ++q) {
            if (group_[q] != g) continue;
            members_[used++] = static_cast<uint8_t>(q);
            begin_[q] = static_cast<uint8_t>(begin);
            size_[q] = static_cast<uint8_t>(n);
        }
    }
    return true;
}

// A group byte that occurs only once is still returned here, while its size_ of 0 makes
// link_groups_members() find nothing.
int link_groups::group_of(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= count_) return 0;
    return group_[position];
}

int link_groups::link_groups_members(int position, bool include_self, uint8_t* out,
                                     int capacity) const {
    if (group_of(position) == 0 || out == nullptr) return 0;
    int found = 0;
    for (int i = 0; i < size_[position] && found < capacity; ++i) {
        const uint8_t m = members_[begin_[position] + i];
        if (m == position && !include_self) continue;
        out[found++] = m;
    }
    return found;
}

} // namespace vk
