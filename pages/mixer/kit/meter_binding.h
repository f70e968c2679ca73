// Meters bound to the table: each shown meter reads one 8-bit reading of a
// meter id, turns it into a level 0 ... 12 and shows level x 10 on 0 ... 120,
// rising at once and falling by at most 5 per refresh.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vk {

class level_meter;
class param_table;

// Where a meter's reading lives: a meter id and its byte (0 low, 1 high).
struct meter_source {
    uint16_t id;
    int byte;
};

// A meter and its reading; with `louder`, the larger of the two readings
// compared as signed bytes (input 12's meter shows input 14 too).
struct meter_binding {
    level_meter* meter;
    meter_source source;
    std::optional<meter_source> louder = std::nullopt;
};

// The readings of a strip showing channel n of `kind` and, with `channels` 2,
// its stereo partner n + 1; none for groups.
std::vector<meter_source> strip_meter_sources(int kind, int n, int channels);

// The value a meter of 0 ... 120 shows next for an 8-bit reading: the level of
// the reading x 10 at once when higher, else at most 5 below `current`.
int meter_next_value(uint8_t reading, int current);

// One refresh of every bound meter from the table; true when a meter moved.
bool meters_show(const param_table& table, const std::vector<meter_binding>& meters);
// One refresh with no signal (offline): every meter falls by the ballistics
// toward 0; true when a meter moved.
bool meters_fall(const std::vector<meter_binding>& meters);
// True when none of `ids` awaits the answer to a request.
bool meters_answered(const param_table& table, const std::vector<uint16_t>& ids);
// The meter ids the bindings read (louder readings too), each once, in
// ascending order.
std::vector<uint16_t> meter_ids_of(const std::vector<meter_binding>& meters);

} // namespace vk
