// Differences between two images of the parameter table, limited to the ids a
// scene holds: meters, the player's status words and the current scene number
// describe the running mixer rather than a mix and are left out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/param_desc.h"

namespace vk {

class param_table;

using table_image = std::array<uint16_t, param_count>;

struct param_change {
    uint16_t id;
    uint16_t before;
    uint16_t after;
};

// True for ids a scene stores and a recall may change.
bool is_scene_param(uint16_t id);

// The table's values now.
table_image table_snapshot(const param_table& table);

// Every scene id whose value differs, in id order.
std::vector<param_change> table_diff(const table_image& before, const table_image& after);

} // namespace vk
