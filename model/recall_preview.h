// What a recall would change: the scene parameters whose stored value differs
// from the table now, grouped by channel in id order, for the user to confirm
// before the recall goes out.
#pragma once

#include <string>
#include <vector>

#include "model/table_diff.h"

namespace vk {

struct preview_group {
    std::string channel; // "Input 3", "Main", "Global"
    std::vector<param_change> changes;
};

struct recall_preview {
    std::vector<preview_group> groups;
    size_t count = 0; // changes over all groups
};

recall_preview recall_preview_build(const table_image& now, const table_image& scene);

} // namespace vk
