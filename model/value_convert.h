// Conversion between raw device values and engineering values (decibels,
// milliseconds, hertz, ratio, position) by value type.
#pragma once

#include <cstdint>

namespace vk {

// The engineering value of a raw value.
double value_from_raw(int type, uint16_t raw);

// The raw value of an engineering value, possibly with flag bits (type 9 sign,
// types 18 ... 20 tenths flag). Not clamped to the type's limits except where
// the layout requires it.
int value_to_raw(int type, double x);

// Rounding to nearest with halves away from zero, safe for any double (values
// beyond +-2^30 saturate).
long long round_half_away(double x);
long long trunc_toward_zero(double x);

} // namespace vk
