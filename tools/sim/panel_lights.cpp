/*
 * Stores the light words picked out of a client's pairs and prints the first two, which hold 32
 * lights.
 */
#include "tools/sim/panel_lights.h"

#include <cstdio>

namespace vk::sim {

bool panel_lights::apply(const std::vector<id_value>& pairs) {
    bool any = false;
    for (const id_value& p : pairs) {
        if (p.id < first_id || p.id >= first_id + word_count) continue;
        words_[p.id - first_id] = p.value;
        any = true;
    }
    return any;
}

std::string panel_lights::text() const {
    char head[32];
    std::snprintf(head, sizeof head, "%04X %04X on=", words_[0], words_[1]);
    std::string out = head;
    const char* sep = "";
    for (int b = 0; b < 32; ++b) {
        if (!light(b)) continue;
        // Words 0001 and 0002 give on=0,17, since bit 1 of word 1 is light 16 + 1.
        out += sep + std::to_string(b);
        sep = ",";
    }
    return out;
}

} // namespace vk::sim
