// Filter type codes of the high-pass (value type 16, even codes) and low-pass
// (type 17, odd codes) filters: three families by seven slopes.
#pragma once

#include <cstdint>

namespace vk {

constexpr int filter_families = 3; // Butterworth, Bessel, Linkwitz-Riley
constexpr int filter_rows = 7;     // slopes 12 ... 48 dB

struct filter_row {
    const char* slope; // "12dB" ...
    bool enabled;
    uint8_t codes[2][filter_families]; // [side][family]
};

const filter_row& filter_row_at(int row);   // row 0 ... 6
const char* filter_family_name(int family); // untranslated; "" outside 0 ... 2

// Looks `code` up on side 0 (type 16) or 1 (type 17); false when not there.
bool filter_find(int code, int side, int& family, int& row);

// One step of a filter type parameter. Mode 0 moves the family by `delta`
// (clamped); mode 1 moves to the next enabled slope in the direction of delta,
// or to the outermost enabled slope on that side. An unknown code gives the
// side's default (Butterworth 12 dB).
int filter_step(int type, int code, int delta, int mode);

} // namespace vk
