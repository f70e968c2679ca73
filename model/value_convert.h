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

// The two switch bits of level values (types 13, 14, 15) beside the level in
// bits 0-13: the pages give them their meaning (bit 15 e.g. a send switched on
// before the fader, bit 14 the send switched off).
constexpr uint16_t level_bits_mask = 0x3FFF;
constexpr uint16_t level_bit14 = 0x4000;
constexpr uint16_t level_bit15 = 0x8000;

// A send with bit 14 set is switched off; its level is kept.
inline bool level_has_bit14(uint16_t raw) {
    return (raw & level_bit14) != 0;
}
inline bool level_has_bit15(uint16_t raw) {
    return (raw & level_bit15) != 0;
}
inline uint16_t level_set_bit15(uint16_t raw) {
    return raw | level_bit15;
}
inline uint16_t level_clear_bit15(uint16_t raw) {
    return static_cast<uint16_t>(raw & ~level_bit15);
}
// Sets bit 14, keeping the level and bit 15.
inline uint16_t level_set_bit14(uint16_t raw) {
    return raw | level_bit14;
}
// A monitor button is lit when bit 14 is clear and the level is not -inf.
inline bool level_lit(uint16_t raw) {
    return (raw & level_bit14) == 0 && (raw & level_bits_mask) != 0;
}

// Rounding to nearest with halves away from zero, safe for any double (values
// beyond +-2^30 saturate).
long long round_half_away(double x);
long long trunc_toward_zero(double x);

} // namespace vk
