// The step tables of the value types (engineering values, ascending) and the
// nearest-index rule that knobs and the mouse wheel use to move along them.
#pragma once

namespace vk {

struct step_table {
    const double* entries; // nullptr: the type has no table
    int count;
};

// The frequency table: 19.6 Hz, 19.7 Hz, then steps of x1.03 from 20 Hz below
// 20 kHz (tenths below 100 Hz, whole hertz above), then 20 kHz and 20.6 kHz.
constexpr int frequency_entries = 238;
step_table frequency_table();
step_table ratio_table(); // 47 entries
step_table fader_table(); // 91 entries, dB
step_table q_table();     // 67 entries

// The table a type steps along: 11 ratio, 14 and 15 fader, 18 frequency entries
// 0 ... 236, 19 entries 1 ... 237, 20 entries 1 ... 236, 22 Q; empty otherwise.
step_table step_table_of(int type);

// The index nearest to x: 0 at or below the first entry, the last index at or
// above the last; between two entries the lower one only when x is strictly
// closer to it, so a value half-way counts as the upper entry.
int nearest_index(const step_table& table, double x);

// The nearest index of x in the type's table, -1 for types without a table.
int value_table_index(int type, double x);

} // namespace vk
