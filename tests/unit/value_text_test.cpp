/*
 * Checks the conversions between raw parameter values, real numbers and display text. The first
 * tests convert single values in both directions and look up limits by type. The text tests then
 * cover units, clamping and filter names, and follow effect parameters through a table, where the
 * meaning of A and B depends on the stored effect. Translated strings depend on a locale shared by
 * the whole process, which the fixture sets before each of its tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_limits.h"
#include "model/value_text.h"

namespace {

class english : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the locale that effect_tables leaves on zh-cn does
    // not reach a later test here. The language pack is loaded before a locale is chosen from it.
    void SetUp() override {
        vk::tr_init(vk::language_pack);
        vk::tr_set_locale("en");
    }
};

TEST(value_convert, from_raw) {
    struct from_case {
        int type;
        uint16_t raw;
        double value;
    };
    // Signs are stored in two ways: type 8 uses two's complement, so 0xFFF6 is -10 tenths, while
    // type 9 uses bit 15, so 0x8023 is -35 tenths. Keep the f suffixes: 0.3f and 0.3 differ by far
    // more than EXPECT_DOUBLE_EQ tolerates.
    const from_case cases[] = {
        {0, 1234, 1234},
        {2, 100, 0},
        {2, 70, -30.001},
        {2, 101, 1.001},
        {4, 80, -80},
        {8, 0xFFF6, -1.0},
        {9, 0x8023, -3.5},
        {9, 35, 3.5},
        {10, 3, 0.3f},
        {12, 1001, 100.1f},
        {32, 0xFFFD, -0.3f},
        {11, 25, 2.5},
        {14, 1200, 0},
        {14, 0xC000 | 1138, -6.2},
        {13, 1400, 20},
        {15, 0, -120},
        {18, 0x8000 | 197, 19.7},
        {18, 500, 500},
        {21, 380, -12},
        {21, 501, 0.1f},
        {22, 250, 2.5},
        {23, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vk::value_from_raw(c.type, c.raw), c.value)
            << "type " << c.type << " raw " << c.raw;
    }
}

TEST(value_convert, to_raw) {
    struct to_case {
        int type;
        double x;
        int raw;
    };
    // Type 10 rounds halves away from zero, so 0.25 is 2.5 tenths and gives 3, while type 0
    // truncates 3.9 to 3. For type 18 the unit is chosen before rounding: 99.96 is below 100, so
    // it becomes 1000 tenths with bit 15 set. Oversized input is capped, at 0xFFFF for types 20
    // and 21 and at 2 to the power 30 for type 37.
    const to_case cases[] = {
        {9, -3.5, 0x8023},
        {9, 3.5, 35},
        {9, 0, 0},
        {2, 0, 100},
        {2, -30.001, 70},
        {2, 1.001, 101},
        {2, 0.5, 100},
        {4, -80, 80},
        {10, 0.25, 3},
        {10, -0.25, -3},
        {12, 100.1f, 1001},
        {11, 2.5, 25},
        {14, -6.2, 1138},
        {15, -120, 0},
        {18, -1, 0},
        {18, 19.6, 0x8000 | 196},
        {18, 99.96, 0x8000 | 1000},
        {19, 100, 100},
        {19, 20600.4, 20600},
        {20, 1e9, 0xFFFF},
        {21, 0, 500},
        {21, -100, 0},
        {21, 7000, 0xFFFF},
        {22, 2.5, 250},
        {0, 3.9, 3},
        {8, -3.9, -3},
        {37, 1e300, 1073741824},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vk::value_to_raw(c.type, c.x), c.raw) << "type " << c.type << " x " << c.x;
    }
}

TEST(value_limits, rows_and_fallbacks) {
    EXPECT_EQ(vk::value_limits(14).min, -1200);
    EXPECT_STREQ(vk::value_limits(10).unit, "mS");
    EXPECT_EQ(vk::value_limits(24).scale, 1); // no row: row 0
    EXPECT_EQ(vk::value_limits(24).max, 65535);
    EXPECT_EQ(vk::value_limits(38).max, 65535);
    EXPECT_EQ(vk::value_limits(-1).max, 65535);
    // -3.55 scales to -35.5, and the half rounds away from zero to -36.
    EXPECT_EQ(vk::value_scaled(9, -3.55), -36);
    EXPECT_DOUBLE_EQ(vk::value_unscaled(22, 250), 2.5);
}

struct text_case {
    int type;
    uint16_t raw;
    const char* text;
    // The text without its unit; frequencies keep the k, so 1.5kHz becomes 1.5k.
    const char* plain;
};

TEST_F(english, value_texts) {
    // Flag bits do not affect a level's text: 0x4000 still reads as minus infinity. OFF stands at
    // opposite ends for the two cut filters, 19.6 Hz for type 18 and 20600 Hz for type 19. Type 33
    // is inverted, with 1 shown as 0 and 0 as 180.
    const text_case cases[] = {
        {2, 100, "L = R", "L = R"},
        {2, 70, "L 30%", "L 30%"},
        {2, 101, "R 1%", "R 1%"},
        {2, 0, "L 100%", "L 100%"},
        {14, 1200, "0.0dB", "0.0"},
        {14, 0, "-∞", "-∞"},
        {14, 0x4000, "-∞", "-∞"},
        {15, 0x8000 | 1138, "-6.2dB", "-6.2"},
        {18, 0x8000 + 196, "OFF", "OFF"},
        {18, 0x8000 + 197, "19.7Hz", "19.7"},
        {20, 1000, "1kHz", "1k"},
        {20, 1500, "1.5kHz", "1.5k"},
        {20, 500, "500Hz", "500"},
        {20, 12000, "12kHz", "12k"},
        {20, 12345, "12.3kHz", "12.3k"},
        {19, 20000, "20kHz", "20k"},
        {19, 20600, "OFF", "OFF"},
        {20, 0x8000 + 999, "99.9Hz", "99.9"},
        {11, 25, "1 : 2.5", "1 : 2.5"},
        {21, 380, "-12.0dB", "-12.0"},
        {21, 500, "0.0dB", "0.0"},
        {22, 100, "1.00", "1.00"},
        {9, 0x8023, "-3.5dB", "-3.5"},
        {4, 80, "-80dB", "-80"},
        {10, 3, "0.3mS", "0.3"},
        {12, 1000, "100mS", "100"},
        {0, 65535, "65535", "65535"},
        {33, 1, "0", "0"},
        {33, 0, "180", "180"},
        {34, 0, "OFF", "OFF"},
        {34, 2, "2", "2"},
        {23, 1, "REVERB HALL", "REVERB HALL"},
        {23, 0, "", ""},
        // From outside the type's range: shown at its end.
        {14, 0x3FFF, "10.0dB", "10.0"},
        {15, 0x8000 | 1300, "0.0dB", "0.0"},
        {2, 65535, "R 100%", "R 100%"},
        {21, 900, "12.0dB", "12.0"},
        {34, 9, "3", "3"},
        {10, 0, "0.0mS", "0.0"}, // the factory attack
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vk::value_text(c.type, c.raw), c.text) << "type " << c.type << " raw " << c.raw;
        EXPECT_EQ(vk::value_text_plain(c.type, c.raw), c.plain)
            << "type " << c.type << " raw " << c.raw;
    }
}

TEST(value_text_filters, family_and_slope) {
    const struct {
        int type;
        uint16_t code;
        const char* family;
        const char* slope;
    } cases[] = {
        {16, 0x08, "巴特沃斯", "12dB"},
        {16, 0x16, "贝塞尔", "24dB"},
        {17, 0x1F, "林克-瑞尔", "48dB"},
        {16, 0x09, "", ""},
        {17, 0x08, "", ""},
        {16, 0x99, "", ""},
    };
    for (const auto& c : cases) {
        const std::string text = vk::value_text(c.type, c.code);
        // Family and slope travel in one string split by a NUL, which is why std::string is built
        // before appending; a C string would end at the NUL. An unknown code still gives the
        // separator, so its text is one character long, not empty.
        EXPECT_EQ(text, std::string(c.family) + '\0' + c.slope) << c.code;
        EXPECT_EQ(vk::filter_text_family(text), c.family);
        EXPECT_EQ(vk::filter_text_slope(text), c.slope);
    }
}

TEST_F(english, effect_parameter_texts_follow_the_effect_type) {
    vk::channel_model channels;
    vk::param_table table{channels};
    // Each effect takes 45 ids, so this is 2173, with A and B in the two ids after it.
    const uint16_t type_id = 2088 + 45 + 40; // effect 1 function 40
    const uint16_t a = type_id + 1;
    const uint16_t b = type_id + 2;
    struct effect_case {
        uint16_t effect;
        uint16_t a_raw;
        uint16_t b_raw;
        const char* a_text;
        const char* b_text;
    };
    // The same raw number reads differently per effect: 30 under effect 6 counts steps of 5 ms and
    // shows 150ms, while 78 under effect 11 is tenths of a second and shows 7.8s. Effects 0 and 33
    // lie just outside the known range and give empty texts.
    const effect_case cases[] = {
        {3, 8, 80, "8ms", "8.0s"},   {19, 8, 78, "8ms", "7.8s"},  {11, 78, 50, "7.8s", "50%"},
        {26, 70, 50, "7.0s", "50%"}, {12, 35, 50, "35", "50%"},   {13, 25, 50, "25Hz", "50%"},
        {29, 35, 5, "35Hz", "5%"},   {6, 30, 50, "150ms", "50%"}, {32, 2, 0, "10ms", "0%"},
        {0, 30, 50, "", ""},         {33, 30, 50, "", ""},
    };
    for (const auto& c : cases) {
        // The effect and both values are written anew in each pass, so no text depends on the case
        // before.
        table.param_apply(type_id, c.effect);
        table.param_apply(a, c.a_raw);
        table.param_apply(b, c.b_raw);
        EXPECT_EQ(vk::param_text(table, a), c.a_text) << "effect " << c.effect;
        EXPECT_EQ(vk::param_text(table, b), c.b_text) << "effect " << c.effect;
    }
    table.param_apply(type_id, 3);
    table.param_apply(a, 8);
    table.param_apply(b, 80);
    EXPECT_EQ(vk::param_text_plain(table, a), "8");
    EXPECT_EQ(vk::param_text_plain(table, b), "8.0");
    EXPECT_EQ(vk::param_text(table, type_id), "REVERB PLATE");
    EXPECT_EQ(vk::param_text(table, 64 + 8), "-∞"); // input 0 fader at 0
}

TEST_F(english, effect_tables) {
    int a = -1;
    int b = -1;
    ASSERT_TRUE(vk::effect_defaults(26, a, b));
    EXPECT_EQ(a, 70);
    EXPECT_EQ(b, 50);
    EXPECT_FALSE(vk::effect_defaults(0, a, b));
    EXPECT_FALSE(vk::effect_defaults(33, a, b));
    EXPECT_STREQ(vk::effect_name(33), "");
    EXPECT_STREQ(vk::effect_label_a(0), "undef");
    EXPECT_STREQ(vk::effect_label_b(40), "undef");
    // The same lookups now return Chinese text, because the locale is read at the call and not
    // fixed when the tables are set up.
    vk::tr_set_locale("zh-cn");
    EXPECT_STREQ(vk::effect_label_a(11), "混响延时");
    EXPECT_STREQ(vk::effect_label_b(11), "回声延时");
    EXPECT_STREQ(vk::effect_name(28), "人声增强");
}

} // namespace

namespace {

TEST(value_limits, per_id_lookups) {
    vk::channel_model channels;
    vk::param_table table{channels};
    const uint16_t fader = 64 + 8;   // type 14, step rate 1
    const uint16_t balance = 64 + 7; // type 2, step rate 0
    EXPECT_EQ(vk::param_limits(fader).max, 100);
    EXPECT_EQ(vk::param_step_rate(fader), 1);
    // A step rate of 0 in the table is reported as 5.
    EXPECT_EQ(vk::param_step_rate(balance), 5);
    EXPECT_EQ(vk::param_step_rate(2619), 5);
    table.param_apply(fader, 1138);
    EXPECT_EQ(vk::param_scaled(table, fader), -62);
}

TEST(level_flags, switches_and_lit_state) {
    // A level is lit when bit 14 is clear and the level below the flags is not zero; bit 15 plays
    // no part. So 0x8000 is unlit although the raw value is non-zero.
    const struct {
        uint16_t raw;
        bool lit;
    } cases[] = {
        {1200, true}, {0x8000 | 1200, true}, {0x4000 | 1200, false}, {0, false}, {0x8000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(vk::level_lit(c.raw), c.lit) << c.raw;
    EXPECT_EQ(vk::level_set_bit15(1200), 0x84B0);
    EXPECT_TRUE(vk::level_has_bit15(0x84B0));
    EXPECT_EQ(vk::level_clear_bit15(0xC4B0), 0x44B0);
    EXPECT_EQ(vk::level_set_bit14(0x84B0), 0xC4B0);
}

} // namespace
