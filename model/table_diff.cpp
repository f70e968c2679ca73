/*
 * Snapshots copy the parameter table into plain arrays, so a diff compares two fixed moments and
 * is unaffected by later stores. The id filter applies to the diff alone; snapshots hold every id
 * up to param_last_id.
 */
#include "model/table_diff.h"

#include "model/param_table.h"
#include "model/param_vocab.h"

namespace vk {

bool is_scene_param(uint16_t id) {
    if (id > param_last_id || param_is_meter(id)) return false;
    if (id >= id_status_first && id <= id_status_last) return false;
    return id != id_current_mode;
}

table_image table_snapshot(const param_table& table) {
    table_image image{};
    for (uint16_t id = 0; id <= param_last_id; ++id)
        image[id] = table.param_get(id);
    return image;
}

std::vector<param_change> table_diff(const table_image& before, const table_image& after) {
    std::vector<param_change> out;
    for (uint16_t id = 0; id <= param_last_id; ++id) {
        // The cheap comparison comes first.
        if (before[id] != after[id] && is_scene_param(id))
            out.push_back({id, before[id], after[id]});
    }
    return out;
}

} // namespace vk
