/*
 * Moves a raw value by a knob step and works out its position in percent. value_step reads the
 * current word, value_step_raw picks a stepping rule by value type, and the result is stored only
 * if it differs. Among the rules are arithmetic steps within the type's row, moves to a
 * neighbouring table entry, and setting or clearing a switch bit. The first two work on the
 * engineering value, so flags and offsets in the raw word do not disturb them.
 */
#include "model/value_step.h"

#include <algorithm>
#include <cmath>

#include "model/effect_table.h"
#include "model/filter_table.h"
#include "model/param_table.h"
#include "model/step_tables.h"
#include "model/value_convert.h"
#include "model/value_limits.h"

namespace vk {

namespace {

constexpr uint16_t switch_bits = level_bit14 | level_bit15;
constexpr int half_db = 5; // type 9 moves in 0.5 dB steps
constexpr int effect_type_func = 40;

int clamp_raw(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, 0xFFFF));
}

// round(scale * value) + step * s within the limits, back to raw.
int default_step(int type, uint16_t raw, int s) {
    const value_limits_row& row = value_limits(type);
    const long long n = value_scaled(type, value_from_raw(type, raw)) + row.step * s;
    // A value already outside the row lands on its nearest limit: type 10 raw 5 goes to 30 whether
    // turned up or down.
    const long long clamped = std::clamp<long long>(n, row.min, row.max);
    return clamp_raw(value_to_raw(type, value_unscaled(type, clamped)));
}

// The entry one index from the nearest one, within the table.
double table_neighbour(const step_table& t, double value, int s) {
    const int i = std::clamp(nearest_index(t, value) + s, 0, t.count - 1);
    return t.entries[i];
}

// Plain division truncates toward zero, but half_db_step needs the floor for negative levels too:
// -123 / 5 must give -25, not -24. The divisor must be positive.
long long floor_div(long long n, long long d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// The next multiple of 0.5 dB above (delta > 0) or below, strictly.
int half_db_step(uint16_t raw, int delta) {
    const long long n = value_scaled(9, value_from_raw(9, raw));
    // Going down mirrors the upward case by negating n: -123 goes up to -120 or down to -125, and
    // -120 goes to -115 or -125.
    const long long next =
        delta > 0 ? (floor_div(n, half_db) + 1) * half_db : -(floor_div(-n, half_db) + 1) * half_db;
    const value_limits_row& row = value_limits(9);
    return clamp_raw(value_to_raw(9, std::clamp<long long>(next, row.min, row.max) / 10.0));
}

int switch_step(uint16_t raw, uint16_t bit, int delta) {
    return delta > 0 ? raw | bit : raw & ~bit;
}

int level_step(int type, uint16_t raw, int delta, int mode, int s) {
    if (mode == adjust_bit15) return switch_step(raw, level_bit15, delta);
    if (mode == adjust_slope_or_bit14) return switch_step(raw, level_bit14, delta);
    int level = 0;
    if (type == 13) {
        level = default_step(type, raw & ~switch_bits, s);
    } else {
        level = value_to_raw(type, table_neighbour(fader_table(), value_from_raw(type, raw), s));
    }
    // The step changes the level alone; the switch bits of the old word are put back, so moving a
    // level does not flip a switch.
    return (level & ~switch_bits) | (raw & switch_bits);
}

} // namespace

int value_step_raw(int type, uint16_t raw, int delta, int mode, int effect_type) {
    // Rules that use s move one step however large delta is, while types 24 and 25 add delta in
    // full.
    const int s = delta >= 0 ? 1 : -1;
    switch (type) {
    case 1:
        return delta >= 0 ? 1 : 0;
    case 9:
        return half_db_step(raw, delta);
    case 11:
        return static_cast<int>(
            round_half_away(table_neighbour(ratio_table(), value_from_raw(type, raw), s) * 10));
    case 13:
    case 14:
    case 15:
        return level_step(type, raw, delta, mode, s);
    case 16:
    case 17:
        return filter_step(type, raw, delta, mode);
    case 18:
    case 19:
    case 20:
        return clamp_raw(
            value_to_raw(type, table_neighbour(step_table_of(type), value_from_raw(type, raw), s)));
    case 22:
        return static_cast<int>(
            round_half_away(table_neighbour(q_table(), value_from_raw(type, raw), s) * 100));
    case 24:
        // The sum is an int, so turning below 0 clamps instead of wrapping, and the upper end
        // depends on the effect type.
        return std::clamp(raw + delta, 0, effect_limit_a(effect_type));
    case 25:
        return std::clamp(raw + delta, 0, effect_limit_b(effect_type));
    default:
        return default_step(type, raw, s);
    }
}

int value_step(param_table& table, uint16_t id, int delta, int mode) {
    if (id > param_last_id) return 0;
    const uint16_t raw = table.param_get(id);
    // Looked up whatever the id's type, but value_step_raw uses it only for types 24 and 25.
    const int effect_type = table.param_get(
        static_cast<uint16_t>(param_id_of(kind_effect, param_index(id), effect_type_func)));
    const int next = value_step_raw(param_type(id), raw, delta, mode, effect_type);
    if (next != raw) table.param_set(id, static_cast<uint16_t>(next));
    return next;
}

int param_adjust(param_table& table, uint16_t id, int delta, int mode) {
    return value_step(table, id, delta, mode);
}

int value_percent(int type, uint16_t raw) {
    switch (type) {
    case 9:
    case 21:
        return 0;
    case 11:
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
    case 22: {
        const step_table t = step_table_of(type);
        // The percentage follows the position in the table, not the value itself; the table needs
        // at least two entries.
        return value_table_index(type, value_from_raw(type, raw)) * 100 / (t.count - 1);
    }
    default: {
        const value_limits_row& row = value_limits(type);
        // Equal limits would make the division below divide by zero.
        if (row.min == row.max) return 0;
        const long long n = value_scaled(type, value_from_raw(type, raw));
        // For type 4, raw 30 is -30, which lies 90 above the minimum of -120, and 90 * 100 / 120
        // gives 75.
        return static_cast<int>(
            std::clamp<long long>((n - row.min) * 100 / (row.max - row.min), 0, 100));
    }
    }
}

} // namespace vk
