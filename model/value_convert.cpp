/*
 * Maps raw 16-bit words to engineering values and back with one switch over the value type in each
 * direction. Helpers cover the layouts that need more than a scale factor, namely the centred
 * balance and the two-resolution frequency. Rounding and truncation pass through one clamp, so NaN
 * and infinity still give a defined integer. A converted result can lie outside 0 ... 65535: type
 * 10 given -1 yields -10.
 */
#include "model/value_convert.h"

#include <algorithm>
#include <cmath>

namespace vk {

namespace {

constexpr double saturation = 1073741824.0; // 2^30: scaled results still fit an int

double clamp_finite(double x) {
    // NaN must be caught first: std::clamp would pass it through, and converting it to an integer
    // is undefined.
    if (std::isnan(x)) return 0.0;
    return std::clamp(x, -saturation, saturation);
}

constexpr uint16_t sign_flag = 0x8000;
constexpr uint16_t tenths_flag = 0x8000;
constexpr int level_zero = 1200; // 0 dB in tenths above -120 dB
constexpr int balance_centre = 100;
constexpr int gain_zero = 500; // equaliser gain 0 dB

// The 0.001 pushes the value away from the centre so that truncation on the way back cannot lose a
// unit: raw 70 gives -30.001, which balance_to_raw cuts to -30 and returns as 70.
double balance_from_raw(uint16_t raw) {
    const double d = static_cast<double>(raw) - balance_centre;
    if (raw > balance_centre) return d + 0.001;
    if (raw < balance_centre) return d - 0.001;
    return d;
}

int balance_to_raw(double x) {
    if (x > 0) return static_cast<int>(trunc_toward_zero(x + 0.001)) + balance_centre;
    if (x < 0) return static_cast<int>(trunc_toward_zero(x - 0.001)) + balance_centre;
    return balance_centre;
}

int frequency_to_raw(double x) {
    if (x < 0) return 0;
    // Below 100 the word holds tenths and bit 15 says so: 19.7 becomes 197 | 0x8000, while 150 is
    // stored as plain 150.
    if (x < 100) return static_cast<int>(round_half_away(x * 10)) | tenths_flag;
    return static_cast<int>(std::min<long long>(round_half_away(x), 0xFFFF));
}

} // namespace

long long round_half_away(double x) {
    return std::llround(clamp_finite(x));
}

long long trunc_toward_zero(double x) {
    return static_cast<long long>(std::trunc(clamp_finite(x)));
}

double value_from_raw(int type, uint16_t raw) {
    switch (type) {
    case 2:
        return balance_from_raw(raw);
    case 4:
        return -static_cast<double>(raw);
    case 8:
    case 32:
        return static_cast<float>(static_cast<int16_t>(raw)) / 10.0f;
    case 9:
        // Sign and magnitude, not two's complement as in types 8 and 32: 0x8005 is -0.5.
        if ((raw & sign_flag) != 0) return -static_cast<double>(raw & 0x7FFF) / 10;
        return raw / 10.0;
    case 10:
    case 12:
        return static_cast<float>(raw) / 10.0f;
    case 11:
        return raw / 10.0;
    case 13:
    case 14:
    case 15:
        return ((raw & level_bits_mask) - level_zero) / 10.0;
    case 18:
    case 19:
    case 20:
        if ((raw & tenths_flag) != 0) return (raw & 0x7FFF) / 10.0;
        return raw;
    case 21:
        return static_cast<float>(raw - gain_zero) / 10.0f;
    case 22:
        return raw / 100.0;
    default:
        return raw;
    }
}

int value_to_raw(int type, double x) {
    switch (type) {
    case 2:
        return balance_to_raw(x);
    case 4:
        return static_cast<int>(-round_half_away(x));
    case 9: {
        const long long n = round_half_away(x * 10);
        return static_cast<int>(n < 0 ? sign_flag | -n : n);
    }
    case 10:
    case 11:
    case 12:
    case 32:
        return static_cast<int>(round_half_away(x * 10));
    case 13:
    case 14:
    case 15:
        return static_cast<int>(round_half_away(x * 10) + level_zero);
    case 18:
    case 19:
    case 20:
        return frequency_to_raw(x);
    case 21:
        // The offset of 500 can leave a low gain negative, so it stops at 0: -60 dB would be -100.
        return static_cast<int>(
            std::clamp<long long>(round_half_away(x * 10) + gain_zero, 0, 0xFFFF));
    case 22:
        return static_cast<int>(round_half_away(x * 100));
    default:
        return static_cast<int>(trunc_toward_zero(x));
    }
}

} // namespace vk
