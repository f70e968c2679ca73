/*
 * Groups the differences between two table images under their channel headings, dropping those
 * that the naming says would show nothing.
 */
#include "model/recall_preview.h"

#include <algorithm>

#include "model/param_names.h"

namespace vk {

recall_preview recall_preview_build(const table_image& now, const table_image& scene,
                                    const param_naming& naming) {
    recall_preview out;
    for (const param_change& c : table_diff(now, scene)) {
        if (!naming.shows_change(c)) continue;
        std::string channel = naming.heading(c.id);
        auto g = std::find_if(out.groups.begin(), out.groups.end(),
                              [&](const preview_group& p) { return p.channel == channel; });
        // Inserting may move the vector's storage; taking the iterator that insert returns keeps g
        // valid for the lines below.
        if (g == out.groups.end()) g = out.groups.insert(g, {std::move(channel), {}, {}});
        g->changes.push_back(c);
        g->lines.push_back(naming.change_line(c));
        ++out.count;
    }
    return out;
}

} // namespace vk
