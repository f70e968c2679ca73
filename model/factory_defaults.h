// The mixer's factory settings: a built-in list of (id, value) defaults and the
// rules applied on top of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vk {

class channel_model;
class param_table;

struct default_entry {
    uint16_t id;
    uint16_t value;
};

// The built-in default list (ids not listed are 0).
const std::vector<default_entry>& default_list();

// Fills `table` (count entries, normally 2619) with the factory image: zero,
// the default list, then the fixed rules. Ids at or beyond count are skipped.
void defaults_build(uint16_t* table, size_t count, const channel_model& channels);

// The factory image into both the table and its defaults.
void defaults_load(param_table& table);

} // namespace vk
