/*
 * Holds the scale, step and range of the value types and does the arithmetic on them. A sparse
 * list of rows is spread at compile time into a table indexed by type, and the other functions
 * reach their row through value_limits, which supplies row 0 for gaps. Limits are integers in
 * scaled units, so range tests compare integers, while shown values are clamped after dividing the
 * limits by the scale.
 */
#include "model/value_limits.h"

#include <algorithm>
#include <array>

#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"

namespace vk {

namespace {

struct typed_row {
    int type;
    value_limits_row row;
};

// The fields run scale, step, min, max, decimals, unit, step rate. Type 9 thus covers -800 ... 100
// tenths, that is -80.0 to 10.0 dB, moving by 5 tenths.
constexpr typed_row rows[] = {
    {0, {1, 1, 0, 65535, 0, nullptr, 0}},    {1, {1, 1, 0, 1, 0, nullptr, 100}},
    {2, {1, 1, -100, 100, 0, nullptr, 0}},   {3, {1, 1, 0, 45, 0, nullptr, 5}},
    {4, {1, 1, -120, 0, 0, "dB", 5}},        {9, {10, 5, -800, 100, 1, "dB", 5}},
    {10, {10, 1, 30, 10000, 1, "mS", 1}},    {11, {10, 1, 10, 200, 1, nullptr, 5}},
    {12, {10, 10, 100, 50000, 0, "mS", 1}},  {13, {10, 1, 0, 200, 1, "dB", 0}},
    {14, {10, 1, -1200, 100, 1, "dB", 1}},   {15, {10, 1, -1200, 0, 1, "dB", 1}},
    {16, {1, 1, 0, 65535, 0, nullptr, 100}}, {17, {1, 1, 0, 65535, 0, nullptr, 100}},
    {18, {10, 1, 196, 200000, 0, "Hz", 0}},  {19, {10, 1, 197, 206000, 0, "Hz", 0}},
    {20, {10, 1, 197, 200000, 0, "Hz", 0}},  {21, {10, 1, -120, 120, 1, "dB", 0}},
    {22, {100, 1, 60, 2808, 2, nullptr, 0}}, {23, {1, 1, 1, 32, 0, nullptr, 0}},
    {26, {1, 1, 1, 32, 0, nullptr, 0}},      {32, {10, 1, 0, 400, 1, "mS", 1}},
    {33, {1, 1, 0, 1, 0, nullptr, 50}},      {34, {1, 1, 0, 3, 0, nullptr, 20}},
    {37, {1, 1, 0, 100, 0, nullptr, 5}},
};

// Types missing from the list stay zero-filled, and scale 0 marks them as absent. A listed type
// beyond the table would stop the build, since this runs as a constant expression.
constexpr std::array<value_limits_row, value_type_count> build_rows() {
    std::array<value_limits_row, value_type_count> t{};
    for (const typed_row& r : rows)
        t[r.type] = r.row;
    return t;
}

constexpr std::array<value_limits_row, value_type_count> table = build_rows();
constexpr int default_step_rate = 5;

// The range shown, in scaled units: the row's, except that an attack starts
// at 0 (the factory value of every attack lies below the stepping range).
struct shown_range {
    int min;
    int max;
};

shown_range shown_range_of(int type) {
    const value_limits_row& row = value_limits(type);
    return {type == vt_attack ? 0 : row.min, row.max};
}

// The types shown as numbers within their range.
bool shown_in_range(int type) {
    switch (type) {
    case vt_balance:
    case vt_preamp_gain:
    case vt_gate_threshold:
    case vt_dyn_threshold:
    case vt_attack:
    case vt_ratio:
    case vt_release:
    case vt_level_gain:
    case vt_fader:
    case vt_send:
    case vt_eq_gain:
    case vt_eq_q:
    case vt_delay:
    case vt_freq_shift:
    case vt_percent:
        return true;
    default:
        return false;
    }
}

} // namespace

// Gaps and types out of bounds land on row 0, whose scale is 1, so value_unscaled never divides by
// zero.
const value_limits_row& value_limits(int type) {
    if (type < 0 || type >= value_type_count || table[type].scale == 0) return table[0];
    return table[type];
}

const value_limits_row& param_limits(uint16_t id) {
    return value_limits(param_type(id));
}

int param_step_rate(uint16_t id) {
    const int rate = param_limits(id).step_rate;
    return rate != 0 ? rate : default_step_rate;
}

// Here `table` is the parameter table and hides the limits table of the same name; the scale comes
// through value_limits.
long long param_scaled(const param_table& table, uint16_t id) {
    return value_scaled(param_type(id), table.param_value(id));
}

long long value_scaled(int type, double x) {
    return round_half_away(x * value_limits(type).scale);
}

double value_unscaled(int type, long long n) {
    return static_cast<double>(n) / value_limits(type).scale;
}

double value_shown(int type, uint16_t raw) {
    const double v = value_from_raw(type, raw);
    if (!shown_in_range(type)) return v;
    const shown_range r = shown_range_of(type);
    // The clamp also trims the 0.001 that balance values carry: raw 200 converts to 100.001 and
    // shows as 100.
    return std::clamp(v, value_unscaled(type, r.min), value_unscaled(type, r.max));
}

bool value_in_range(int type, uint16_t raw) {
    if (!shown_in_range(type)) return true;
    const shown_range r = shown_range_of(type);
    // Rounding to scaled units before comparing keeps the ends in range: balance raw 200 is
    // 100.001 and counts as 100, while raw 201 counts as 101 and fails.
    const long long n = value_scaled(type, value_from_raw(type, raw));
    return n >= r.min && n <= r.max;
}

} // namespace vk
