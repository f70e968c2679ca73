// The equaliser response against textbook magnitudes: each section's analog
// prototype (Butterworth, second-order Bessel, peaking) evaluated at the
// frequency the bilinear transform maps the column to.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "model/eq_response.h"
#include "model/filter_table.h"

namespace vk {
namespace {

constexpr double pi = 3.14159265358979323846;
// Stored responses are whole hundredths of a decibel, so rounding alone can be 0.005 dB off; the
// tolerance leaves ten times that.
constexpr double tolerance_db = 0.05;

// Analog frequency of f for a section designed at f0 (prewarped at f0).
double warped(double f, double f0) {
    // The bilinear transform maps f to tan(pi f / 48000), and dividing by the same term for f0
    // makes the result exactly 1 at the corner. With f0 = 12000 the divisor is tan(pi / 4) = 1.
    // The value grows without limit towards 24000 Hz, half the sample rate, so f has to stay below
    // that.
    return std::tan(pi * f / 48000) / std::tan(pi * f0 / 48000);
}

// |H|^2 of an n-th order Butterworth low-pass or high-pass at W.
double butterworth(int n, bool high, double w) {
    // At w = 1 the power p is 1 for each order, so both shapes give 1/2, which is -3.01 dB.
    const double p = std::pow(w, 2 * n);
    return high ? p / (1 + p) : 1 / (1 + p);
}

// |H|^2 of the second-order Bessel section (Q = 1/sqrt 3) at W.
double bessel2(bool high, double w) {
    // At w = 1 the first term of d vanishes and the second is 3, so the result is 1/3, or -4.77
    // dB, the same figure filter_figures expects for the 12 dB Bessel filter.
    const double q = 1 / std::sqrt(3.0);
    const double d = (1 - w * w) * (1 - w * w) + (w / q) * (w / q);
    return (high ? std::pow(w, 4) : 1.0) / d;
}

// Textbook magnitude in dB of the filter of slope row `row` (order 2 + row)
// and family (0 Butterworth, 1 Bessel, 2 Linkwitz-Riley).
double textbook_filter_db(int row, int family, bool high, double f0, double f) {
    const int n = 2 + row;
    const double w = warped(f, f0);
    double power = 1;
    if (family == 0) {
        power = butterworth(n, high, w);
    } else if (family == 1) {
        // Higher orders are equal second-order sections in series at the same corner, with a
        // first-order section in front when the order is odd. Order 5 is thus one first-order and
        // two second-order sections.
        if (n % 2 == 1) power = butterworth(1, high, w);
        for (int i = 0; i < n / 2; ++i)
            power *= bessel2(high, w);
    } else { // two Butterworth filters of half the order in series
        // Integer division gives the first filter the smaller half and n - n / 2 the rest, so
        // order 3 splits into 1 and 2. Each half is 1/2 at the corner, which makes 1/4 or -6.02 dB
        // together.
        power = butterworth(n / 2, high, w) * butterworth(n - n / 2, high, w);
    }
    // The helpers return squared magnitudes, hence the factor 10 and not 20.
    return 10 * std::log10(power);
}

double textbook_peak_db(double f0, double gain, double q, double f) {
    const double w = warped(f, f0);
    // The gain is split between numerator and denominator, so a is the square root of the linear
    // gain. At w = 1 the term re is 0 and the quotient becomes a^4, whose level is 40 log10(a) =
    // gain. With gain 0, a is 1 and both sides are equal at every frequency.
    const double a = std::pow(10.0, gain / 40);
    const double re = (1 - w * w) * (1 - w * w);
    return 10 * std::log10((re + std::pow(w * a / q, 2)) / (re + std::pow(w / (a * q), 2)));
}

// The response the core's sections give at any frequency.
double core_filter_db(int kind, int code, double f0, double f) {
    // The array has room for four second-order sections, enough for order 8. Multiplying their
    // powers gives the series connection, and with no sections the power stays 1, or 0 dB. As
    // nothing is read from stored columns, neither the floor nor the rounding to hundredths
    // affects the result.
    eq_biquad s[4];
    const int n = eq_filter_sections(kind, f0, code, s);
    const double w = f * eq_two_pi / eq_sample_rate;
    double power = 1;
    for (int i = 0; i < n; ++i)
        power *= eq_section_power(s[i], std::sin(w), std::cos(w));
    return 10 * std::log10(power);
}

// Walks the whole filter table: each row and family, as high-pass (side 0) and low-pass (side 1),
// at a low, a middle and a high corner. The order comes from the row number alone, so the table's
// rows must stay sorted by rising order, starting at 2.
TEST(eq_response, every_filter_code_follows_its_textbook_response) {
    for (double f0 : {50.0, 1000.0, 12000.0}) {
        for (int side = 0; side < 2; ++side) {
            for (int row = 0; row < filter_rows; ++row) {
                for (int family = 0; family < filter_families; ++family) {
                    const int code = filter_row_at(row).codes[side][family];
                    eq_response r;
                    side == 0 ? r.add_hpf(f0, code) : r.add_lpf(f0, code);
                    // Setting the width computes the responses of what was added before it, so the
                    // columns can be read without a call to recompute.
                    r.set_width(300);
                    const eq_band* b = side == 0 ? r.hpf() : r.lpf();
                    for (int j = 0; j < r.width(); ++j) {
                        const double f = r.columns()[j].freq;
                        const double want = textbook_filter_db(row, family, side == 0, f0, f);
                        const double got = b->response[j] / 100.0;
                        // Stored values stop at the floor (-327.67 dB).
                        ASSERT_NEAR(got, std::max(want, eq_floor / 100.0), tolerance_db)
                            << "code " << code << " at " << f0 << " Hz, column " << j;
                    }
                }
            }
        }
    }
}

TEST(eq_response, filter_figures) {
    struct figure_case {
        const char* what;
        int kind;
        int code;
        double db; // at the corner, or the drop over the octave two octaves below it
        bool slope;
    };
    const figure_case cases[] = {
        {"Butterworth 12 dB high-pass at its corner", eq_kind_hpf, 8, -3.0103, false},
        {"Butterworth 12 dB low-pass at its corner", eq_kind_lpf, 9, -3.0103, false},
        {"Butterworth 48 dB high-pass at its corner", eq_kind_hpf, 26, -3.0103, false},
        {"Linkwitz-Riley 12 dB high-pass at its corner", eq_kind_hpf, 12, -6.0206, false},
        {"Linkwitz-Riley 24 dB low-pass at its corner", eq_kind_lpf, 25, -6.0206, false},
        {"Linkwitz-Riley 24 dB high-pass at its corner", eq_kind_hpf, 24, -6.0206, false},
        {"Bessel 12 dB high-pass at its corner (|H| = Q)", eq_kind_hpf, 10, -4.7712, false},
        {"18 dB Butterworth, one octave well below", eq_kind_hpf, 14, 18.06, true},
        {"18 dB Bessel, one octave well below", eq_kind_hpf, 16, 18.06, true},
        {"18 dB Linkwitz-Riley, one octave well below", eq_kind_hpf, 18, 18.06, true},
    };
    const double f0 = 4000;
    for (const auto& c : cases) {
        if (c.slope) {
            // The octave measured runs from 250 Hz down to 125 Hz, four to five octaves below the
            // corner. There the curve is close to its final slope but not quite on it, so the
            // tolerance is wider than at the corner.
            const double drop = core_filter_db(c.kind, c.code, f0, f0 / 16) -
                                core_filter_db(c.kind, c.code, f0, f0 / 32);
            EXPECT_NEAR(drop, c.db, 0.15) << c.what;
        } else {
            EXPECT_NEAR(core_filter_db(c.kind, c.code, f0, f0), c.db, tolerance_db) << c.what;
        }
    }
}

// Covers boost and cut with broad and very narrow bands over the whole width, then checks one band
// at its peak and far away from it.
TEST(eq_response, peaking_bands_follow_the_textbook_response) {
    struct peak_case {
        double f0, gain, q;
    };
    const peak_case cases[] = {
        {1000, 12, 1}, {50, -12, 1}, {4472.136, 6.5, 0.6}, {223.607, -3.2, 28.076}, {16000, 9, 2},
    };
    for (const auto& c : cases) {
        eq_response r;
        r.add_band(c.f0, c.gain, c.q);
        r.set_width(500);
        for (int j = 0; j < r.width(); ++j)
            ASSERT_NEAR(r.band(0)->response[j] / 100.0,
                        textbook_peak_db(c.f0, c.gain, c.q, r.columns()[j].freq), tolerance_db)
                << c.f0 << " Hz, column " << j;
    }
    // Its gain at its own frequency, nothing two decades away.
    eq_response r;
    r.set_width(600);
    // Taking the frequency from a column puts the peak exactly on it; between two columns the
    // highest stored value could fall short of 12 dB.
    const double f0 = r.columns()[400].freq;
    r.add_band(f0, 12, 1);
    // This band was added after the width was set, so its response has to be computed explicitly
    // before it is read.
    r.recompute();
    EXPECT_NEAR(r.band(0)->response[400] / 100.0, 12, tolerance_db);
    // Column 400 of 600 is about 2005 Hz, so a hundredth of it is about 20 Hz, still to the right
    // of column 0 at 14 Hz.
    const int two_decades_below = eq_freq_x(f0 / 100, 600);
    EXPECT_NEAR(r.band(0)->response[two_decades_below] / 100.0, 0, tolerance_db);
}

// Exact zeros are asked for here, not values within the tolerance: a band at 0 dB must not add
// even one hundredth to the sum, whatever its Q.
TEST(eq_response, a_band_without_gain_is_exactly_flat) {
    eq_response r;
    r.add_band(1000, 0, 1);
    r.add_band(19.7, 0, 28.076);
    r.set_width(700);
    for (int i = 0; i < 2; ++i)
        for (int16_t v : r.band(i)->response)
            ASSERT_EQ(v, 0);
}

TEST(eq_response, flat_and_undefined_codes) {
    // 64 ... 69 are flat by definition; codes the mixer does not define give
    // no filtering rather than a guessed one.
    for (int code : {64, 65, 66, 67, 68, 69, 0, 7, 32, 45, 70, 255, -1}) {
        // 1000 Hz lies well inside the graph, so a code that did filter would show in the columns
        // on one side of it or the other.
        eq_response r;
        r.add_hpf(1000, code);
        r.add_lpf(1000, code);
        r.set_width(200);
        for (const eq_band* b : {r.hpf(), r.lpf()})
            for (int16_t v : b->response)
                ASSERT_EQ(v, 0) << code;
    }
}

// The switching points are tested from both sides: a high-pass filter is off at 19.6 Hz and works
// at 19.7 Hz, a low-pass filter works at 20000 Hz and is off at 20001 Hz. Off means exactly 0 in
// each column, although the filter keeps its code.
TEST(eq_response, filters_switch_off_at_the_ends) {
    struct off_case {
        int kind;
        double freq;
        bool off;
    };
    const off_case cases[] = {
        {eq_kind_hpf, 19.6, true},   {eq_kind_hpf, eq_hpf_off, true}, {eq_kind_hpf, 10, true},
        {eq_kind_hpf, 19.7, false},  {eq_kind_lpf, 20001, true},      {eq_kind_lpf, 22000, true},
        {eq_kind_lpf, 20000, false},
    };
    for (const auto& c : cases) {
        eq_response r;
        c.kind == eq_kind_hpf ? r.add_hpf(c.freq, 26) : r.add_lpf(c.freq, 27);
        r.set_width(400);
        const eq_band* b = c.kind == eq_kind_hpf ? r.hpf() : r.lpf();
        // The column farthest into the stop band.
        const int16_t far = c.kind == eq_kind_hpf ? b->response.front() : b->response.back();
        // The limit of -50 is in hundredths, so half a decibel. A 48 dB Butterworth high-pass at
        // 19.7 Hz is already about 23.7 dB down in the 14 Hz column, stored as roughly -2370, so a
        // working filter passes easily.
        if (c.off)
            EXPECT_TRUE(std::all_of(b->response.begin(), b->response.end(), [](int16_t v) {
                return v == 0;
            })) << c.freq;
        else
            EXPECT_LT(far, -50) << c.freq;
    }
}

// Halves round away from zero: 0.125 dB is 12.5 hundredths and becomes 13. Results are then held
// within -32767 and 32767, so -327.675 dB does not become -32768. The logarithm of a zero
// magnitude, minus infinity, ends at the floor, and a value that is not a number counts as 0.
TEST(eq_response, stored_hundredths) {
    struct store_case {
        double db;
        int16_t stored;
    };
    const store_case cases[] = {
        {0.125, 13},    {-0.125, -13},       {3.004, 300}, {-327.67, -32767}, {-327.675, -32767},
        {-500, -32767}, {-INFINITY, -32767}, {400, 32767}, {NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eq_hundredths(c.db), c.stored) << c.db;
}

TEST(eq_response, the_sum_adds_every_band_without_wrapping) {
    eq_response r;
    r.add_hpf(20000, 26); // 48 dB at 20 kHz: far below the floor at 14 Hz
    r.add_lpf(19.7, 27);  // and the low-pass at 19.7 Hz there too
    r.add_band(1000, 6, 1);
    r.add_band(100, -4, 2);
    r.set_width(300);
    EXPECT_EQ(r.hpf()->response.front(), eq_floor);
    EXPECT_EQ(r.lpf()->response.back(), eq_floor);
    for (int j = 0; j < r.width(); ++j) {
        // The 16-bit responses are promoted to int before they are added, so the expected value
        // cannot wrap either. Each response is already limited to the floor; the sum is not.
        const int32_t want = r.hpf()->response[j] + r.lpf()->response[j] + r.band(0)->response[j] +
                             r.band(1)->response[j];
        ASSERT_EQ(r.sum()[j], want) << j;
    }
    // The high-pass alone brings column 0 to -32767, and the few hundredths of cut from the
    // low-pass and the 100 Hz band take the sum past the 16-bit range.
    EXPECT_LT(r.sum().front(), -32768); // beyond what 16 bits hold
}

TEST(eq_response, column_table) {
    const int width = 844;
    const auto columns = eq_column_table(width);
    ASSERT_EQ(columns.size(), 844u);
    EXPECT_NEAR(columns.front().freq, 14, 1e-9);
    // Columns are spaced logarithmically from 14 Hz at x = 0 to 24000 Hz at x = width. That right
    // end is one past the last column, which is why the last column lies one step below 24000 Hz.
    EXPECT_NEAR(columns.back().freq, 24000 * std::pow(14.0 / 24000, 1.0 / width), 1e-6);
    for (int j = 0; j < width; ++j) {
        // Converting a column's frequency back must give the same column; a result slightly below
        // j that was cut off would land on j - 1.
        ASSERT_EQ(eq_freq_x(columns[j].freq, width), j);
        const double w = 2 * pi * columns[j].freq / 48000;
        ASSERT_NEAR(columns[j].sin_w, std::sin(w), 1e-6);
        ASSERT_NEAR(columns[j].cos_w, std::cos(w), 1e-6);
    }
    EXPECT_EQ(eq_freq_x(24000, width), width);
    EXPECT_TRUE(eq_column_table(0).empty());
    EXPECT_TRUE(eq_column_table(-5).empty());
}

// Bands and filters draw their ids from one counter that starts at 1. A refused second filter
// returns -1 and uses up no id, so the low-pass still gets 3. The index given to band() counts
// peaking bands only: index 1 is the band with id 4, and an index outside the range gives null.
TEST(eq_response, bands_filters_and_ids) {
    eq_response r;
    EXPECT_EQ(r.add_band(50, 1, 1), 1);
    EXPECT_EQ(r.add_hpf(23, 8), 2);
    EXPECT_EQ(r.add_hpf(40, 8), -1); // one high-pass filter only
    EXPECT_EQ(r.add_lpf(16000, 9), 3);
    EXPECT_EQ(r.add_lpf(12000, 9), -1);
    EXPECT_EQ(r.add_band(1000, 2, 1), 4);
    EXPECT_EQ(r.band_count(), 2);
    EXPECT_EQ(r.band(1)->id, 4u);
    EXPECT_EQ(r.band(2), nullptr);
    EXPECT_EQ(r.band(-1), nullptr);
    EXPECT_EQ(r.hpf()->freq, 23);
    EXPECT_EQ(r.lpf()->code, 9);
}

// A setter reports a change only when the value differs after rounding to hundredths: 1000.004 is
// still 100000 hundredths, 1000.006 is 100001. Values that are not finite are refused and leave
// the band as it was.
TEST(eq_response, setters_compare_in_hundredths) {
    struct set_case {
        const char* what;
        bool (*set)(eq_band*, double);
        double value;
        bool changes;
    };
    const set_case cases[] = {
        {"freq +0.004", eq_band_set_freq, 1000.004, false},
        {"freq +0.006", eq_band_set_freq, 1000.006, true},
        {"gain same hundredths", eq_band_set_gain, 3.004, false},
        {"gain", eq_band_set_gain, 3.5, true},
        {"q same hundredths", eq_band_set_q, 1.0049, false},
        {"q", eq_band_set_q, 1.4, true},
        {"not a number", eq_band_set_freq, NAN, false},
        {"infinite", eq_band_set_gain, INFINITY, false},
    };
    for (const auto& c : cases) {
        eq_response r;
        r.add_band(1000, 3, 1);
        // Computing the columns leaves the response clean, so dirty() afterwards reflects the
        // setter alone.
        r.set_width(100);
        const double before = c.set == eq_band_set_freq ? 1000 : c.set == eq_band_set_gain ? 3 : 1;
        EXPECT_EQ(c.set(r.band(0), c.value), c.changes) << c.what;
        EXPECT_EQ(r.dirty(), c.changes) << c.what;
        const double now = c.set == eq_band_set_freq   ? eq_band_freq(r.band(0))
                           : c.set == eq_band_set_gain ? eq_band_gain(r.band(0))
                                                       : r.band(0)->q;
        // An accepted value is kept as given, not rounded to hundredths, and a refused one leaves
        // the old value.
        EXPECT_EQ(now, c.changes ? c.value : before) << c.what;
    }
    eq_response r;
    r.add_hpf(100, 8);
    r.set_width(100);
    EXPECT_FALSE(eq_band_set_code(r.hpf(), 8));
    EXPECT_TRUE(eq_band_set_code(r.hpf(), 20));
    // A null band is accepted and reported as no change, so the result of band() or hpf() can be
    // passed on unchecked.
    EXPECT_FALSE(eq_band_set_freq(nullptr, 5));
}

// The wake callback runs when the response goes from clean to dirty, not on each change.
// Recomputing makes it clean again, so the next change wakes once more.
TEST(eq_response, changes_wake_once_and_recompute_only_changed_bands) {
    eq_response r;
    int wakes = 0;
    r.set_wake([&] { ++wakes; });
    r.add_hpf(23, 8);
    r.add_band(50, 1, 1);
    r.add_band(1000, 1, 1);
    r.set_width(200);
    // The counter keeps running from the first computation, so later checks compare with this
    // starting value.
    const uint64_t computed = r.band_computations();
    wakes = 0;

    eq_band_set_gain(r.band(1), 4);
    eq_band_set_freq(r.band(1), 1200);
    eq_band_set_q(r.band(1), 2);
    EXPECT_EQ(wakes, 1);
    const std::vector<int16_t> untouched = r.band(0)->response;
    EXPECT_TRUE(r.recompute());
    EXPECT_EQ(r.band_computations(), computed + 1);
    EXPECT_EQ(r.band(0)->response, untouched);
    // The band was moved to 1200 Hz, which need not fall exactly on one of the 200 columns, hence
    // the looser half decibel.
    EXPECT_NEAR(r.band(1)->response[eq_freq_x(1200, 200)] / 100.0, 4, 0.5);
    EXPECT_FALSE(r.recompute()); // nothing left to do
    EXPECT_EQ(r.band_computations(), computed + 1);

    // Switching a filter off is a change like any other: it wakes, and costs one computation,
    // which fills the response with zeros.
    eq_band_set_freq(r.hpf(), 19.6); // switched off
    EXPECT_EQ(wakes, 2);
    r.recompute();
    EXPECT_EQ(r.band_computations(), computed + 2);
    for (int16_t v : r.hpf()->response)
        ASSERT_EQ(v, 0);
}

} // namespace
} // namespace vk
