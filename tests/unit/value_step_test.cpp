/*
 * Checks how stored parameter values move under a signed delta and how they map to knob
 * percentages. Rows of cases feed one parameterized test that calls the raw stepping function,
 * grouped by kind of value. A separate test steps through a parameter table, where the write set
 * and an observer record the effect. The other tests pin the step tables, the nearest-entry search
 * and the filter lookup directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/filter_table.h"
#include "model/param_observer.h"
#include "model/param_table.h"
#include "model/step_tables.h"
#include "model/value_step.h"

namespace {

struct step_case {
    const char* name;
    int type;
    uint16_t raw;
    int delta;
    // Picks the part of a packed value to move: in the fader rows 0 is the level, 1 is bit 14 and
    // 2 is bit 15; in the filter rows 0 is the family and 1 the slope.
    int mode;
    int effect;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in step_case's namespace;
// without it a failing parameter prints as raw bytes.
void PrintTo(const step_case& c, std::ostream* os) {
    *os << c.name;
}

class value_step : public ::testing::TestWithParam<step_case> {};

TEST_P(value_step, moves_one_notch) {
    const step_case& c = GetParam();
    EXPECT_EQ(vk::value_step_raw(c.type, c.raw, c.delta, c.mode, c.effect), c.expected) << c.name;
}

// Levels are stored as tenths of a dB plus 1200, so -6.2 dB is 1138. It must stay constexpr: an
// expression such as 0xC000 | db(-62) is an int, and braces accept it for a uint16_t only as a
// constant that fits.
constexpr uint16_t db(int tenths) {
    return static_cast<uint16_t>(1200 + tenths);
}

// A fader moves one table entry whatever the size of delta: 3 takes -6.2 only to -5.8. A level
// between entries first snaps to the nearest, with ties going up, so -6.0 counts as -5.8 and steps
// to -5.4 or -6.2.
INSTANTIATE_TEST_SUITE_P(
    faders, value_step,
    ::testing::Values(step_case{"-6.2 up", 14, db(-62), 1, 0, 0, db(-58)},
                      step_case{"-6.2 down", 14, db(-62), -1, 0, 0, db(-67)},
                      step_case{"+10 stays", 14, db(100), 1, 0, 0, db(100)},
                      step_case{"-120 stays", 15, 0, -1, 0, 0, 0},
                      step_case{"flags survive", 14, 0xC000 | db(-62), 3, 0, 0, 0xC000 | db(-58)},
                      step_case{"half-way counts upper, up", 14, db(-60), 1, 0, 0, db(-54)},
                      step_case{"half-way counts upper, down", 14, db(-60), -1, 0, 0, db(-62)},
                      step_case{"between, nearer lower", 14, db(-61), 1, 0, 0, db(-58)},
                      step_case{"bit 15 on", 14, db(0), 1, 2, 0, 0x8000 | db(0)},
                      step_case{"bit 15 off", 14, 0xC000 | db(0), -1, 2, 0, 0x4000 | db(0)},
                      step_case{"bit 14 on", 15, db(0), 2, 1, 0, 0x4000 | db(0)},
                      step_case{"gain default rule", 13, 0x8000 | db(0), 1, 0, 0, 0x8000 | db(1)},
                      step_case{"gain top", 13, db(200), 1, 0, 0, db(200)}));

// Types 16 and 17 accept different codes: 0x09 is unknown to 16 but valid for 17. An unknown code
// becomes a valid one instead of stepping, and the disabled slopes 0x34 and 0x1D land on 0x14 and
// 0x17.
INSTANTIATE_TEST_SUITE_P(
    filters, value_step,
    ::testing::Values(step_case{"B12 slope up", 16, 0x08, 1, 1, 0, 0x14},
                      step_case{"B24 slope up stays", 16, 0x14, 1, 1, 0, 0x14},
                      step_case{"B24 slope down", 16, 0x14, -1, 1, 0, 0x08},
                      step_case{"B12 slope down stays", 16, 0x08, -1, 1, 0, 0x08},
                      step_case{"disabled 36dB up", 16, 0x34, 1, 1, 0, 0x14},
                      step_case{"disabled 48dB down", 17, 0x1D, -1, 1, 0, 0x17},
                      step_case{"family up", 16, 0x08, 1, 0, 0, 0x0A},
                      step_case{"family top", 17, 0x0D, 1, 0, 0, 0x0D},
                      step_case{"family down", 17, 0x0B, -1, 0, 0, 0x09},
                      step_case{"unknown high-pass", 16, 0x09, 1, 0, 0, 0x08},
                      step_case{"unknown low-pass", 17, 0x99, 1, 1, 0, 0x09}));

// Frequencies below 100 Hz are stored in tenths with bit 15 set, those from 100 Hz as plain hertz.
// So 0x8000 | 985 is 98.5 Hz, and the next entry up, 102 Hz, drops the flag and the scaling.
INSTANTIATE_TEST_SUITE_P(
    tables, value_step,
    ::testing::Values(step_case{"ratio up", 11, 20, 1, 0, 0, 25},
                      step_case{"ratio bottom", 11, 10, -1, 0, 0, 10},
                      step_case{"ratio top", 11, 200, 5, 0, 0, 200},
                      step_case{"Q up", 22, 100, 1, 0, 0, 107},
                      step_case{"Q bottom", 22, 60, -1, 0, 0, 60},
                      step_case{"high-pass off stays", 18, 0x8000 | 196, -1, 0, 0, 0x8000 | 196},
                      step_case{"high-pass off up", 18, 0x8000 | 196, 1, 0, 0, 0x8000 | 197},
                      step_case{"high-pass top", 18, 20000, 1, 0, 0, 20000},
                      step_case{"low-pass top", 19, 20000, 1, 0, 0, 20600},
                      step_case{"low-pass bottom", 19, 0x8000 | 197, -1, 0, 0, 0x8000 | 197},
                      step_case{"band top", 20, 20000, 1, 0, 0, 20000},
                      step_case{"band 80 Hz down", 20, 0x8000 | 800, -1, 0, 0, 0x8000 | 779},
                      step_case{"band 98.5 up crosses 100 Hz", 20, 0x8000 | 985, 1, 0, 0, 102}));

INSTANTIATE_TEST_SUITE_P(
    others, value_step,
    ::testing::Values(
        step_case{"switch on", 1, 0, 0, 0, 0, 1}, step_case{"switch off", 1, 1, -3, 0, 0, 0},
        step_case{"plain up", 0, 5, 1, 0, 0, 6}, step_case{"plain top", 0, 65535, 1, 0, 0, 65535},
        step_case{"balance right", 2, 100, 1, 0, 0, 101},
        step_case{"balance left end", 2, 0, -1, 0, 0, 0},
        step_case{"attenuation top", 4, 0, 1, 0, 0, 0},
        step_case{"attenuation down", 4, 0, -1, 0, 0, 1}, step_case{"attack", 10, 30, 1, 0, 0, 31},
        step_case{"release by ten", 12, 100, 1, 0, 0, 110},
        step_case{"0.5 dB from 0 up", 9, 0, 1, 0, 0, 5},
        step_case{"0.5 dB from 0 down", 9, 0, -1, 0, 0, 0x8005},
        step_case{"0.5 dB from 0.3 up", 9, 3, 1, 0, 0, 5},
        step_case{"0.5 dB from 0.3 down", 9, 3, -1, 0, 0, 0},
        step_case{"0.5 dB from -0.3 up", 9, 0x8003, 1, 0, 0, 0},
        step_case{"0.5 dB from -0.3 down", 9, 0x8003, -1, 0, 0, 0x8005},
        step_case{"0.5 dB top", 9, 100, 1, 0, 0, 100},
        step_case{"0.5 dB bottom", 9, 0x8000 | 800, -1, 0, 0, 0x8000 | 800},
        step_case{"effect A up by delta", 24, 60, 5, 0, 6, 65},
        step_case{"effect A limit", 24, 67, 5, 0, 6, 68},
        step_case{"effect A unknown effect", 24, 10, 1, 0, 0, 0},
        step_case{"effect B", 25, 99, 4, 0, 17, 100},
        step_case{"effect B down", 25, 3, -5, 0, 17, 0}));

struct counter : vk::param_observer {
    std::vector<uint16_t> ids;
    void param_changed(uint16_t id, uint16_t) override { ids.push_back(id); }
};

TEST(param_adjust, writes_only_when_the_value_changes) {
    vk::channel_model channels;
    vk::param_table table{channels};
    counter seen;
    table.set_observer(&seen);
    const uint16_t fader = 64 + 8;
    table.param_apply(fader, db(100));
    EXPECT_EQ(vk::param_adjust(table, fader, 1, 0), db(100));
    EXPECT_FALSE(table.write_set().test(fader));
    EXPECT_EQ(vk::param_adjust(table, fader, -1, 0), db(95));
    EXPECT_TRUE(table.write_set().test(fader));
    // Both adjustments and the first param_apply together leave one id here. The braces matter:
    // parentheses would build a vector of 72 zeros.
    EXPECT_EQ(seen.ids, std::vector<uint16_t>{fader});

    // The limit of A follows the effect held at function 40, so that must be in the table before
    // adjusting: 29 + 4 is cut to 30.
    const uint16_t effect_a = 2088 + 41;
    table.param_apply(2088 + 40, 1); // hall reverb: A up to 30
    table.param_apply(effect_a, 29);
    EXPECT_EQ(vk::param_adjust(table, effect_a, 4, 0), 30);
    EXPECT_EQ(vk::value_step(table, 2619, 1, 0), 0);
}

TEST(value_percent, knob_positions) {
    // Table types use the position in the table, not the value: 0 dB is entry 69 of 0 to 90, and
    // 6900 / 90 truncates to 76. Types 9 and 21 report 0 even at their top values.
    const struct {
        int type;
        uint16_t raw;
        int percent;
    } cases[] = {
        {14, db(0), 76},  {14, 0, 0},       {15, db(100), 100}, {18, 0x8000 | 196, 0},
        {19, 20600, 100}, {20, 20000, 100}, {11, 200, 100},     {22, 60, 0},
        {9, 100, 0},      {21, 620, 0},     {0, 0, 0},          {37, 50, 50},
        {2, 100, 50},     {2, 0, 0},        {3, 200, 100},      {4, 60, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vk::value_percent(c.type, c.raw), c.percent) << c.type << " " << c.raw;
    }
}

TEST(step_tables, frequency_table_as_listed) {
    const vk::step_table t = vk::frequency_table();
    // ASSERT rather than EXPECT, so a wrong count ends the test before the fixed indexes below
    // read past the table.
    ASSERT_EQ(t.count, 238);
    const double head[] = {19.6, 19.7, 20.0, 20.6, 21.2, 21.9, 22.5, 23.2, 23.9, 24.6, 25.3, 26.1};
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(t.entries[i], head[i]) << i;
    const double tail[] = {17930, 18468, 19022, 19593, 20000, 20600};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(t.entries[232 + i], tail[i]) << i;
    for (int i = 1; i < t.count; ++i)
        EXPECT_LT(t.entries[i - 1], t.entries[i]) << i;
    for (int i = 0; i < t.count; ++i) {
        // From 100 Hz the raw value holds whole hertz only, so a fraction in such an entry could
        // not be stored.
        if (t.entries[i] >= 100) {
            EXPECT_EQ(t.entries[i], static_cast<int>(t.entries[i])) << i;
        }
    }
}

TEST(step_tables, other_tables) {
    const vk::step_table r = vk::ratio_table();
    ASSERT_EQ(r.count, 47);
    EXPECT_DOUBLE_EQ(r.entries[10], 2.0);
    EXPECT_DOUBLE_EQ(r.entries[11], 2.5);
    EXPECT_DOUBLE_EQ(r.entries[46], 20.0);
    EXPECT_EQ(vk::fader_table().count, 91);
    EXPECT_DOUBLE_EQ(vk::fader_table().entries[69], 0.0);
    EXPECT_EQ(vk::q_table().count, 67);
    EXPECT_DOUBLE_EQ(vk::q_table().entries[66], 28.076);
    // Type 19 leaves out the 19.6 entry, so its indexes sit one below the full table's: 20600
    // moves from 237 to 236. Type 20 has 20000 at 235 for the same reason.
    EXPECT_EQ(vk::step_table_of(19).count, 237);
    EXPECT_DOUBLE_EQ(vk::step_table_of(19).entries[236], 20600);
    EXPECT_DOUBLE_EQ(vk::step_table_of(20).entries[235], 20000);
    EXPECT_EQ(vk::value_table_index(0, 5), -1);
}

TEST(step_tables, nearest_index_rule) {
    const double e[] = {1, 2, 4};
    const vk::step_table t{e, 3};
    const struct {
        double x;
        int index;
    } cases[] = {{0.5, 0}, {1, 0}, {1.4, 0}, {1.5, 1}, {1.6, 1}, {2.9, 1}, {3, 2}, {4, 2}, {9, 2}};
    // Midpoints go to the upper entry, as 1.5 and 3 show, and values beyond either end stay on the
    // end entry.
    for (const auto& c : cases)
        EXPECT_EQ(vk::nearest_index(t, c.x), c.index) << c.x;
}

TEST(filter_table, find) {
    int family = -1;
    int row = -1;
    ASSERT_TRUE(vk::filter_find(0x3C, 0, family, row));
    EXPECT_EQ(family, 1);
    EXPECT_EQ(row, 5);
    EXPECT_FALSE(vk::filter_find(0x3C, 1, family, row));
    EXPECT_FALSE(vk::filter_find(0x08, 2, family, row));
}

} // namespace
