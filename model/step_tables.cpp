/*
 * Holds ascending lists of values and finds the entry closest to a number. Two lists are computed
 * and two are literals; step_table_of picks a list, or a slice of one, by type, and
 * value_table_index passes it to nearest_index. The search relies on the ascending order, and
 * callers get views into static storage, not copies.
 */
#include "model/step_tables.h"

#include <array>
#include <cmath>

#include "model/value_convert.h"

namespace vk {

namespace {

std::array<double, frequency_entries> build_frequencies() {
    std::array<double, frequency_entries> t{};
    int i = 0;
    t[i++] = 19.6;
    t[i++] = 19.7;
    // Steps grow by 3% before rounding: 20, 20.6, 21.2. Below 100 one decimal is kept, above it
    // none: k = 54 gives 98.7, k = 55 gives 102. The loop stops by position, leaving room for the
    // two fixed end values.
    for (int k = 0; i < frequency_entries - 2; ++k) {
        const double f = 20.0 * std::pow(1.03, k);
        t[i++] = f < 100 ? static_cast<double>(round_half_away(f * 10)) / 10
                         : static_cast<double>(round_half_away(f));
    }
    t[i++] = 20000;
    t[i++] = 20600;
    return t;
}

const std::array<double, frequency_entries>& frequencies() {
    static const std::array<double, frequency_entries> t = build_frequencies();
    return t;
}

std::array<double, 47> build_ratios() {
    std::array<double, 47> t{};
    int i = 0;
    // 11 values from 1.0 to 2.0, then 36 from 2.5 to 20, fill the 47 slots exactly.
    for (int tenths = 10; tenths <= 20; ++tenths)
        t[i++] = tenths / 10.0;
    for (int halves = 5; halves <= 40; ++halves)
        t[i++] = halves / 2.0;
    return t;
}

const std::array<double, 47> ratios = build_ratios();

constexpr double faders[] = {
    -120,  -99,   -88,  -77,  -66,  -55,   -54,   -53,   -52,  -51,  -50,  -48.7, -47.5,
    -46.2, -45,   -44,  -43,  -42,  -41,   -40,   -39,   -38,  -37,  -36,  -35,   -33.7,
    -32.5, -31.2, -30,  -29,  -28,  -27,   -26,   -25,   -24,  -23,  -22,  -21,   -20,
    -19,   -18,   -17,  -16,  -15,  -13.7, -12.5, -11.2, -10,  -9.5, -9,   -8.5,  -8,
    -7.5,  -7.1,  -6.7, -6.2, -5.8, -5.4,  -5,    -4.5,  -4.1, -3.6, -3.2, -2.7,  -2.3,
    -1.8,  -1.4,  -0.9, -0.5, 0,    0.5,   0.9,   1.4,   1.8,  2.3,  2.7,  3.2,   3.6,
    4.1,   4.5,   5,    5.5,  6,    6.5,   7,     7.5,   8,    8.5,  9,    9.5,   10};

constexpr double qs[] = {
    0.6,    0.636,  0.674,  0.714,  0.757,  0.802,  0.851,  0.902, 0.956,  1.0,    1.074,  1.138,
    1.207,  1.279,  1.356,  1.437,  1.524,  1.615,  1.712,  1.815, 1.924,  2.039,  2.162,  2.291,
    2.429,  2.575,  2.729,  2.893,  3.067,  3.251,  3.446,  3.652, 3.872,  4.104,  4.351,  4.611,
    4.888,  5.181,  5.492,  5.822,  6.171,  6.541,  6.934,  7.35,  7.791,  8.258,  8.754,  9.279,
    9.836,  10.427, 11.052, 11.715, 12.418, 13.163, 13.953, 14.79, 15.678, 16.618, 17.615, 18.672,
    19.792, 20.98,  22.239, 23.573, 24.988, 26.487, 28.076};

// The counts recur as literals in fader_table and q_table; a new entry means changing both places.
static_assert(sizeof faders / sizeof faders[0] == 91);
static_assert(sizeof qs / sizeof qs[0] == 67);

// Distances this close count as equal: table entries are written with at most
// three decimals, so anything smaller is rounding noise.
constexpr double tie_tolerance = 1e-9;

} // namespace

step_table frequency_table() {
    return {frequencies().data(), frequency_entries};
}
step_table ratio_table() {
    return {ratios.data(), static_cast<int>(ratios.size())};
}
step_table fader_table() {
    return {faders, 91};
}
step_table q_table() {
    return {qs, 67};
}

step_table step_table_of(int type) {
    switch (type) {
    case 11:
        return ratio_table();
    case 14:
    case 15:
        return fader_table();
    case 18:
        return {frequencies().data(), 237};
    case 19:
        // Skipping the first entry shifts the index: 20 is at 2 for type 18 but at 1 for types 19
        // and 20. This slice reaches entry 237, so the list needs at least 238.
        return {frequencies().data() + 1, 237};
    case 20:
        return {frequencies().data() + 1, 236};
    case 22:
        return q_table();
    default:
        return {nullptr, 0};
    }
}

int nearest_index(const step_table& table, double x) {
    if (table.entries == nullptr || table.count <= 0) return -1;
    if (!(x > table.entries[0])) return 0; // also NaN
    const int last = table.count - 1;
    if (x >= table.entries[last]) return last;
    // x now lies strictly between the first and last entries, so the scan stops inside the table.
    int i = 1;
    while (table.entries[i] < x)
        ++i;
    const double below = x - table.entries[i - 1];
    const double above = table.entries[i] - x;
    // A tie takes the upper entry: -19.5 in the fader table is 0.5 from both -20 and -19 and gives
    // 39, the index of -19.
    return below < above - tie_tolerance ? i - 1 : i;
}

// Gives -1 for a type without a table.
int value_table_index(int type, double x) {
    return nearest_index(step_table_of(type), x);
}

} // namespace vk
