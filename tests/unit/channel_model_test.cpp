/*
 * Pins down how a channel, given as kind and zero-based number, maps to its names, strip, pair
 * state, layer and meter byte, and how custom names are stored. Expected values stand in tables
 * whose rows run through the same calls and are printed on failure. Tests that compare translated
 * texts load the language pack and choose the locale first, because that state is shared by the
 * whole program.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/channel_model.h"
#include "model/meter_slots.h"
#include "model/name_slots.h"
#include "model/translation.h"

namespace {

class chinese_texts : public ::testing::Test {
protected:
    void SetUp() override {
        vk::tr_init(vk::language_pack);
        vk::tr_set_locale("zh-cn");
    }
    // Other tests in the program expect English, so the locale must not stay Chinese.
    void TearDown() override { vk::tr_set_locale("en"); }
    // The model is constructed before SetUp() chooses the locale, so its names have to be
    // translated when they are asked for.
    vk::channel_model channels;
};

struct name_case {
    int kind;
    int n;
    const char* name;
    const char* short_name;
};

TEST_F(chinese_texts, channel_names) {
    // Numbers are shown one higher than n, so n 19 is channel 20. At n 20 the name covers both
    // halves of a pair, 21/22, while n 21 keeps its own number. An unknown kind or an n out of
    // range gives empty names.
    const name_case cases[] = {
        {1, 0, "通道1", "1"},     {1, 19, "通道20", "20"},  {1, 20, "通道21/22", "21/22"},
        {1, 21, "通道22", "22"},  {1, 24, "PC/MP3", "MP3"}, {1, 25, "通道26", "26"},
        {2, 1, "效果器2", "2"},   {3, 0, "辅助输出1", "1"}, {3, 5, "辅助输出6", "6"},
        {3, 8, "主输出", "MAIN"}, {3, 9, "主输出", "MAIN"}, {4, 0, "群组1", "1"},
        {0, 0, "", ""},           {5, 1, "", ""},           {1, 26, "", ""},
        {3, 10, "", ""},          {4, -1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(channels.chan_name(c.kind, c.n), c.name) << c.kind << "/" << c.n;
        EXPECT_EQ(channels.chan_short_name(c.kind, c.n), c.short_name) << c.kind << "/" << c.n;
    }
}

TEST(channel_names_en, pass_through_the_translation) {
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale("en");
    vk::channel_model channels;
    EXPECT_EQ(channels.chan_name(1, 20), "CH21/22");
    EXPECT_EQ(channels.chan_name(3, 9), "MAIN");
    EXPECT_EQ(channels.chan_short_name(3, 8), "MAIN");
}

TEST(channel_model, strips_and_pairs) {
    vk::channel_model m;
    struct strip_case {
        int strip;
        bool exists;
        int kind;
        int n;
        int pair;
        int layer;
    };
    // Pair is 0 for a single strip, 1 for the first half and 2 for the second; layer 0xFF means
    // the strip is on no layer. Strips 22, 23, 34 and 37 have no channel, but strip() still
    // returns an entry for them.
    const strip_case cases[] = {
        {0, true, 1, 0, 0, 0},      {10, true, 1, 10, 0, 0},    {11, true, 1, 11, 0, 1},
        {20, true, 1, 20, 1, 1},    {21, true, 1, 21, 2, 0xFF}, {22, false, 0, 0, 0, 0xFF},
        {23, false, 0, 0, 0, 0xFF}, {24, true, 1, 24, 1, 1},    {25, true, 1, 25, 2, 0xFF},
        {26, true, 2, 0, 0, 2},     {27, true, 2, 1, 0, 2},     {28, true, 3, 0, 0, 2},
        {33, true, 3, 5, 0, 2},     {34, false, 0, 0, 0, 0xFF}, {36, true, 3, 9, 1, 2},
        {37, false, 0, 0, 2, 0xFF}, {38, true, 4, 0, 0, 2},     {39, true, 4, 1, 0, 2},
    };
    for (const auto& c : cases) {
        int kind = -1, n = -1;
        EXPECT_EQ(m.chan_from_strip(c.strip, kind, n), c.exists) << c.strip;
        if (c.exists) {
            EXPECT_EQ(kind, c.kind) << c.strip;
            EXPECT_EQ(n, c.n) << c.strip;
        }
        EXPECT_EQ(m.strip(c.strip)->pair, c.pair) << c.strip;
        EXPECT_EQ(m.strip(c.strip)->layer, c.layer) << c.strip;
    }
    int kind = 0, n = 0;
    // There are 40 strips, so 40 is the first one past the end.
    EXPECT_FALSE(m.chan_from_strip(40, kind, n));
    EXPECT_EQ(m.strip(40), nullptr);

    // The main output doesn't map back to the same number: n 8 leads to strip 36, and strip 36
    // reads as n 9. An unknown kind gives 0, which is also the strip of the first input, so the
    // kind must be valid beforehand.
    EXPECT_EQ(vk::chan_strip(3, 8), 36);
    EXPECT_EQ(vk::chan_strip(4, 1), 39);
    EXPECT_EQ(vk::chan_strip(9, 1), 0);
    EXPECT_TRUE(m.chan_is_pair(1, 20));
    EXPECT_TRUE(m.chan_is_pair(1, 24));
    EXPECT_TRUE(m.chan_is_pair(3, 8));
    // Only the first half counts as a pair; its second half, n 21 or n 9, does not.
    EXPECT_FALSE(m.chan_is_pair(1, 21));
    EXPECT_FALSE(m.chan_is_pair(3, 9));
    EXPECT_FALSE(m.chan_is_pair(0, 20));
    EXPECT_FALSE(m.chan_is_pair(7, 20));
}

TEST(channel_model, layers_and_numbering) {
    const auto& layers = vk::layer_table();
    EXPECT_STREQ(layers[0].name, "LAYER1");
    EXPECT_STREQ(layers[2].name, "LAYER3");
    // The second layer starts at n 11, so its entry 9 is 11 + 9 = 20, the stereo pair.
    EXPECT_EQ(layers[1].entries[9].n, 20);
    EXPECT_EQ(layers[1].entries[9].stereo, 1);
    EXPECT_EQ(layers[2].entries[10].kind, 3);
    EXPECT_EQ(layers[2].entries[10].n, 8);

    vk::channel_model m;
    m.chan_build(); // a second build changes nothing
    for (int n = 0; n < 22; ++n)
        EXPECT_EQ(m.input_number(n), n);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(m.output_number(n), n);
    EXPECT_EQ(m.input_number(22), vk::no_number);
    EXPECT_EQ(m.display_number(3, 8), 8);
}

TEST(meter_slots, ids_and_bytes) {
    struct slot_case {
        int kind, n, id, byte;
    };
    // Inputs and outputs share an id in twos, the odd n using byte 1: input 25 is id 2 + 25 / 2 =
    // 14, byte 1. The two effects have an id each, and groups have no meter, hence -1.
    const slot_case cases[] = {
        {1, 0, 2, 0},  {1, 1, 2, 1},  {1, 25, 14, 1}, {2, 0, 41, 0}, {2, 1, 42, 0},
        {3, 0, 43, 0}, {3, 9, 47, 1}, {4, 0, -1, 0},  {0, 0, -1, 0}, {1, 26, -1, 0},
    };
    for (const auto& c : cases) {
        int byte = 0;
        EXPECT_EQ(vk::chan_meter_slot(c.kind, c.n, byte), c.id) << c.kind << "/" << c.n;
        if (c.id >= 0) {
            EXPECT_EQ(byte, c.byte) << c.kind << "/" << c.n;
        }
    }
    EXPECT_EQ(vk::meter_reading(0xAB12, 0), 0x12);
    EXPECT_EQ(vk::meter_reading(0xAB12, 1), 0xAB);
}

TEST(meter_slots, level_table_runs) {
    // (first reading, last reading, level)
    const int runs[][3] = {{0, 1, 7},     {2, 3, 8},     {4, 6, 9},     {7, 9, 10},
                           {10, 13, 11},  {14, 127, 12}, {128, 225, 0}, {226, 235, 1},
                           {236, 245, 2}, {246, 248, 3}, {249, 251, 4}, {252, 253, 5},
                           {254, 255, 6}};
    // The runs cover 0 to 255 without a gap. Levels rise with the reading taken as a signed byte:
    // 128 is -128 at level 0, 255 is -1 at level 6, and 0 follows at level 7.
    const auto& t = vk::meter_level_table();
    for (const auto& r : runs) {
        for (int v = r[0]; v <= r[1]; ++v)
            EXPECT_EQ(t[v], r[2]) << "reading " << v;
    }
}

TEST(name_slots, limits_and_defaults) {
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale("en");
    vk::name_slots names;
    EXPECT_EQ(names.mode_name_text(1), "Mode1");
    EXPECT_EQ(names.mode_name_text(16), "Mode16");
    EXPECT_EQ(names.mode_name_text(0), "");
    EXPECT_EQ(names.mode_name_text(17), "");
    EXPECT_EQ(names.chan_custom_name(5), "");
    // A name that is too long is cut to 31 bytes and still reported as stored; false is kept for a
    // slot that doesn't exist, such as 64.
    EXPECT_TRUE(names.set_chan_custom_name(63, std::string(40, 'x')));
    EXPECT_EQ(names.chan_custom_name(63), std::string(31, 'x'));
    // The length 9 brings the NUL and "junk" into the string, and the stored name ends at the NUL.
    EXPECT_TRUE(names.set_mode_name_text(2, std::string("Live\0junk", 9)));
    EXPECT_EQ(names.mode_name_text(2), "Live");
    // 11 Chinese characters are 33 bytes: the slot keeps 10 whole ones.
    EXPECT_TRUE(names.set_chan_custom_name(1, "一二三四五六七八九十百"));
    EXPECT_EQ(names.chan_custom_name(1), "一二三四五六七八九十");
    EXPECT_FALSE(names.set_chan_custom_name(64, "x"));
    EXPECT_EQ(names.chan_custom_name(64), "");
}

} // namespace
