// What a recall would change: the scene parameters whose stored value differs
// from the table now, grouped by channel in id order, for the user to confirm
// before the recall goes out. Differences that no control shows (the same
// text before and after) are left out of the list.
#pragma once

#include <string>
#include <vector>

#include "model/table_diff.h"

namespace vk {

class param_naming;

struct preview_group {
    std::string channel; // "CH3 Bass", "MAIN", "Global"
    std::vector<param_change> changes;
    std::vector<std::string> lines; // one per change: "mute: off → on"
};

struct recall_preview {
    std::vector<preview_group> groups;
    size_t count = 0; // changes over all groups
};

recall_preview recall_preview_build(const table_image& now, const table_image& scene,
                                    const param_naming& naming);

} // namespace vk
