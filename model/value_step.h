// Stepping a parameter by one notch (knobs, the mouse wheel, panel encoders)
// and the knob position of a value.
#pragma once

#include <cstdint>

namespace vk {

class param_table;

// Adjust modes: 0 the value itself (filter types: the family), 1 the slope of a
// filter type or the switch in bit 14 of a level type, 2 the switch in bit 15.
enum adjust_mode : int { adjust_value = 0, adjust_slope_or_bit14 = 1, adjust_bit15 = 2 };

// The raw value one notch from `raw` in the direction of `delta` for a
// parameter of value type `type`. `effect_type` is the effect type of the
// parameter's effect (used by the effect parameter types 24 and 25).
int value_step_raw(int type, uint16_t raw, int delta, int mode, int effect_type);

// Steps the id by one notch, writes it with param_set when it changed and
// returns the new raw value.
int value_step(param_table& table, uint16_t id, int delta, int mode);
int param_adjust(param_table& table, uint16_t id, int delta, int mode);

// The knob position 0 ... 100 of a raw value.
int value_percent(int type, uint16_t raw);

} // namespace vk
