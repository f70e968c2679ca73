/*
 * Converts between levels and travel positions through one table whose entries are evenly spaced
 * along the travel. fader_pos searches it for a level and interpolates; fader_value_at goes
 * straight to the entry by index. The scale positions come from fader_pos too, so ticks and knob
 * agree.
 */
#include "ui/widgets/fader_taper.h"

#include <algorithm>

namespace vk {

namespace {

constexpr int last_point = fader_taper_count - 1;

} // namespace

const std::array<int, fader_taper_count>& fader_taper() {
    // Must rise strictly: the search in fader_pos relies on the order and divides by the
    // difference of neighbours.
    static constexpr std::array<int, fader_taper_count> taper = {
        -1200, -1100, -1000, -900, -800, -700, -600, -500, -483, -467, -450, -433, -417,
        -400,  -386,  -371,  -357, -343, -329, -314, -300, -283, -267, -250, -233, -217,
        -200,  -183,  -167,  -150, -133, -117, -100, -93,  -86,  -79,  -71,  -64,  -57,
        -50,   -44,   -39,   -33,  -28,  -22,  -17,  -11,  -6,   0,    7,    14,   21,
        29,    36,    43,    50,   60,   70,   80,   90,   100};
    return taper;
}

int fader_pos(int tenths_db) {
    const auto& t = fader_taper();
    if (tenths_db <= t.front()) return 0;
    if (tenths_db >= t.back()) return fader_travel_span;
    int i = 0;
    // Cannot run off the table, since the top level has already returned. A level equal to an
    // entry ends with frac 1: 0 stops at i = 47 and gives 1000 * 48 / 60 = 800.
    while (tenths_db > t[i + 1])
        ++i;
    const float frac = static_cast<float>(tenths_db - t[i]) / static_cast<float>(t[i + 1] - t[i]);
    const float pos = 1000.0f * (static_cast<float>(i) + frac) / 60.0f;
    return static_cast<int>(pos);
}

int fader_value_at(int travel_pos) {
    const auto& t = fader_taper();
    const int e = std::clamp(travel_pos, 0, fader_travel_span);
    const int i = static_cast<int>(last_point * e / 1000.0);
    // Position 1000 gives index 60, which has no next entry to read.
    if (i >= last_point) return t[last_point];
    // The offset into the segment is at most 17 and is divided by the whole span, adding a tenth
    // at most: position 16 gives -1200 + 100 * 16 / 1000 = -1199.
    return t[i] + (t[i + 1] - t[i]) * (e - i * fader_travel_span / last_point) / fader_travel_span;
}

const std::array<int, fader_scale_count>& fader_scale_marks() {
    static constexpr std::array<int, fader_scale_count> marks = {-1200, -500, -400, -300, -200,
                                                                 -100,  -50,  0,    50,   100};
    return marks;
}

const std::array<int, fader_scale_count>& fader_scale_positions() {
    // Computed once, on the first call.
    static const std::array<int, fader_scale_count> positions = [] {
        std::array<int, fader_scale_count> p{};
        for (int i = 0; i < fader_scale_count; ++i)
            p[i] = fader_pos(fader_scale_marks()[i]);
        return p;
    }();
    return positions;
}

} // namespace vk
