// The limits table of the value types: scale, step, range, decimals, unit and
// knob step rate. Engineering value x scale = the stored integer in scaled units.
#pragma once

#include <cstdint>

namespace vk {

constexpr int value_type_count = 38; // types 0 ... 37

struct value_limits_row {
    int scale; // 0: no row of its own
    int step;
    int min;
    int max;
    int decimals;
    const char* unit; // nullptr: no unit
    int step_rate;
};

// The row of `type`; row 0 for types without a row and for types above 37.
const value_limits_row& value_limits(int type);

// The row of the id's value type.
const value_limits_row& param_limits(uint16_t id);
// The knob step rate of the id's type; 5 when the row holds 0.
int param_step_rate(uint16_t id);

// round(x * scale) and n / scale with the type's scale.
long long value_scaled(int type, double x);
double value_unscaled(int type, long long n);

// The engineering value of a raw value as the screen shows it: numbers kept
// to the type's range, so a value the mixer sends from outside it (a level
// word of 0x3FFF, a balance of 65535) shows at the range's end. Types whose
// text is a name or a code, and frequencies (shown "OFF" outside their
// range), are as value_from_raw gives them.
double value_shown(int type, uint16_t raw);
// False when the type keeps its shown values to a range and `raw` lies
// outside it.
bool value_in_range(int type, uint16_t raw);

class param_table;
// round(scale * param_value(id)).
long long param_scaled(const param_table& table, uint16_t id);

} // namespace vk
