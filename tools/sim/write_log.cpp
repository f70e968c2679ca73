/*
 * Stamps each write with the current frame number and prints the kept entries: value 7 for id 5 in
 * frame 2 reads "2:5=7".
 */
#include "tools/sim/write_log.h"

namespace vk::sim {

void write_log::add(uint16_t id, uint16_t value) {
    if (entries_.size() == capacity) entries_.pop_front();
    entries_.push_back({frame_, id, value});
}

std::string write_log::text() const {
    std::string out;
    for (const entry& e : entries_) {
        if (!out.empty()) out += ' ';
        out += std::to_string(e.frame) + ':' + std::to_string(e.id) + '=' + std::to_string(e.value);
    }
    return out;
}

} // namespace vk::sim
