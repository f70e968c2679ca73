// Link groups: channels whose controls move together.
//
// Link positions: input n -> n, output n -> 26 + n, effect n -> 36 + n. The mixer
// keeps each position's group number (0: not linked) in the low byte of id
// 2208 + position; a group that occurs at two or more positions links them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vk {

constexpr int link_position_count = 38;
constexpr uint16_t link_group_first_id = 2208;
constexpr size_t link_groups_max = 48; // positions the lookup record can hold

// The link position of a channel, or -1 for kinds without one.
int link_position(int kind, int n);

class link_groups {
public:
    // Builds the lookup record from one group byte per position. More than 48
    // bytes leave the record unchanged and give false.
    bool link_groups_build(const uint8_t* bytes, size_t count);

    // The positions linked with `position` (without it unless include_self), at
    // most `capacity` of them; 0 when the position is not linked.
    int link_groups_members(int position, bool include_self, uint8_t* out, int capacity) const;

    // The position's group number, 0 when not linked or unknown.
    int group_of(int position) const;

private:
    std::array<uint8_t, link_groups_max> group_{};   // group byte of each position
    std::array<uint8_t, link_groups_max> members_{}; // linked positions, grouped
    std::array<uint8_t, link_groups_max> begin_{};   // start of each position's group
    std::array<uint8_t, link_groups_max> size_{};    // size of each position's group
    size_t count_ = 0;
};

} // namespace vk
