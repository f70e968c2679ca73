/*
 * Maps a channel to its meter id and byte, and builds the table from reading to level at compile
 * time.
 */
#include "model/meter_slots.h"

#include "model/param_desc.h"

namespace vk {

namespace {

struct level_run {
    int last_reading;
    uint8_t level;
};

// Runs of readings with the same level, in reading order.
constexpr level_run level_runs[] = {
    {1, 7},   {3, 8},   {6, 9},   {9, 10},  {13, 11}, {127, 12}, {225, 0},
    {235, 1}, {245, 2}, {248, 3}, {251, 4}, {253, 5}, {255, 6},
};

// The reading carries over from run to run, so the runs must ascend and end at 255. Taken as
// signed bytes, readings rise from level 0 at -128 (128) to 12 at 127.
constexpr std::array<uint8_t, 256> build_levels() {
    std::array<uint8_t, 256> t{};
    int reading = 0;
    for (const level_run& r : level_runs) {
        for (; reading <= r.last_reading; ++reading)
            t[reading] = r.level;
    }
    return t;
}

constexpr std::array<uint8_t, 256> levels = build_levels();

} // namespace

int chan_meter_slot(int kind, int n, int& byte) {
    const class_block* b = class_block_of(kind);
    if (b == nullptr || kind == kind_group || n < 0 || n >= b->channels) return -1;
    // Input 5 gives id 4, high byte. Effects take one id each.
    switch (kind) {
    case kind_input:
        byte = n % 2;
        return 2 + n / 2;
    case kind_effect:
        byte = 0;
        return 41 + n;
    default:
        byte = n % 2;
        return 43 + n / 2;
    }
}

const std::array<uint8_t, 256>& meter_level_table() {
    return levels;
}

} // namespace vk
