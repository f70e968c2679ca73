// The factory image against the list of its non-zero values.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "model/channel_model.h"
#include "model/factory_defaults.h"
#include "model/param_table.h"

namespace {

using image = std::map<int, int>; // id -> value; every other id is 0

// Writes the same values into each of several equal channel blocks. Function f of channel n has
// the id base + stride * n + f, so function 18 of channel 20 in the first group is 64 + 58 * 20 +
// 18 = 1242.
void channel_values(image& m, int base, int stride, int channels,
                    std::initializer_list<std::pair<int, int>> funcs, int first_band,
                    std::initializer_list<int> band_hz) {
    for (int n = 0; n < channels; ++n) {
        const int at = base + stride * n;
        for (auto [f, v] : funcs)
            m[at + f] = v;
        int k = 0;
        for (int hz : band_hz) {
            // Each band takes four consecutive ids. Five bands from function 38 end at 57, the
            // last id of a 58-wide block, and seven from 20 end at 47, the last of a 48-wide one.
            const int f = first_band + 4 * k++;
            m[at + f] = 7;
            m[at + f + 1] = hz;
            m[at + f + 2] = 500;
            m[at + f + 3] = 100;
        }
    }
}

// Fills whole channel groups first and then corrects single ids, so the corrections have to come
// after the calls they amend. The groups adjoin: 26 blocks of 58 from 64 end just before 1572, and
// 10 blocks of 48 from there end just before 2052.
image expected_image() {
    image m;
    channel_values(m, 64, 58, 26,
                   {{2, 1},
                    {3, 80},
                    {5, 1},
                    {6, 1},
                    {7, 100},
                    {17, 1200},
                    {18, 1200},
                    {23, 1},
                    {25, 1},
                    {26, 10},
                    {27, 100},
                    {28, 5000},
                    {31, 1200},
                    {32, 1},
                    {33, 1},
                    {34, 20},
                    {35, 32964},
                    {36, 21},
                    {37, 20600}},
                   38, {33568, 400, 2500, 12000, 20000});
    // Stereo pairs 20/21 and 24/25 keep one monitor level per side.
    m.erase(64 + 58 * 20 + 18);
    // Erasing an id means that 0 is expected there. Channels 20 and 24 keep function 17, channels
    // 21 and 25 keep function 18.
    m.erase(64 + 58 * 24 + 18);
    m.erase(64 + 58 * 21 + 17);
    m.erase(64 + 58 * 25 + 17);
    channel_values(m, 1572, 48, 10,
                   {{1, 1},
                    {2, 1},
                    {4, 1},
                    {6, 1},
                    {7, 10},
                    {8, 100},
                    {9, 5000},
                    {11, 1200},
                    {14, 1},
                    {15, 1},
                    {16, 20},
                    {17, 32964},
                    {18, 21},
                    {19, 20600}},
                   20, {33398, 150, 400, 1000, 2500, 6300, 16000});
    channel_values(m, 2088, 45, 2,
                   {{1, 1},
                    {10, 1200},
                    {11, 1200},
                    {14, 1},
                    {15, 1},
                    {16, 20},
                    {17, 32964},
                    {18, 21},
                    {19, 20600},
                    {42, 78}},
                   20, {33568, 400, 2500, 12000, 20000});
    // Function 40 differs between the two blocks, so it cannot be part of the shared list above.
    m[2088 + 40] = 1;
    m[2088 + 45 + 40] = 17;
    m[2247 + 2] = 1;
    m[2247 + 9 + 2] = 1;
    for (auto [id, v] : std::initializer_list<std::pair<int, int>>{
             {2052, 100}, {2053, 1200}, {2179, 360},   {2181, 360}, {2183, 360}, {2185, 360},
             {2180, 480}, {2182, 480},  {2184, 480},   {2186, 480}, {2188, 1},   {2189, 1},
             {2190, 1},   {2193, 18},   {2194, 13398}, {2196, 1},   {2197, 1},   {2199, 1000},
             {2200, 6},   {2201, 1},    {2202, 128},   {2203, 1},   {2204, 40},  {2265, 1},
             {2266, 1},   {2278, 30}}) {
        m[id] = v;
    }
    for (int id = 2056; id <= 2071; ++id)
        m[id] = 100;
    // Effect parameter defaults of types k and k + 16.
    const int first[16][2] = {{0, 78},  {0, 78},  {8, 80},  {0, 78},  {0, 78},  {30, 50},
                              {30, 50}, {30, 50}, {30, 50}, {30, 50}, {78, 50}, {35, 50},
                              {25, 50}, {35, 50}, {35, 50}, {35, 50}};
    // Differs from the first table for types 10, 12, 13, 14 and 16 only.
    const int second[16][2] = {{0, 78},  {0, 78},  {8, 80},  {0, 78},  {0, 78},  {30, 50},
                               {30, 50}, {30, 50}, {30, 50}, {70, 50}, {78, 50}, {25, 50},
                               {35, 50}, {30, 50}, {35, 50}, {30, 50}};
    // Types count from 1 and the tables from 0. Each record is five ids wide, so type 16 starts at
    // 2296 + 75 = 2371, and the 16 records end just before 2376, where the next run begins. The
    // same holds for 2457 and 2537.
    for (int k = 1; k <= 16; ++k) {
        const int r1 = 2296 + 5 * (k - 1);
        const int r2 = 2457 + 5 * (k - 1);
        m[r1] = k;
        m[r1 + 1] = first[k - 1][0];
        m[r1 + 2] = first[k - 1][1];
        m[r2] = k;
        m[r2 + 1] = second[k - 1][0];
        m[r2 + 2] = second[k - 1][1];
        for (int base : {2376, 2537}) {
            m[base + 5 * (k - 1)] = 1;
            m[base + 5 * (k - 1) + 2] = 78;
        }
    }
    return m;
}

TEST(factory_defaults, image_matches_the_list_value_by_value) {
    vk::channel_model channels;
    std::array<uint16_t, 2619> table{};
    // The filler makes a skipped id visible: it would read 0xAAAA instead of the expected 0.
    table.fill(0xAAAA); // the build zeroes what it does not set
    vk::defaults_build(table.data(), table.size(), channels);
    const image expected = expected_image();
    for (int id = 0; id < 2619; ++id) {
        // An id missing from the map is expected to be 0, so a stray value in the table fails just
        // as a missing one does.
        const auto it = expected.find(id);
        ASSERT_EQ(table[id], it == expected.end() ? 0 : it->second) << "id " << id;
    }
}

TEST(factory_defaults, short_tables_are_filled_up_to_their_end) {
    vk::channel_model channels;
    // The array has one element more than the count passed on. Id 100 is function 36 of the first
    // channel, 21 in the full image, so a write past the count would show there.
    std::array<uint16_t, 101> table{};
    vk::defaults_build(table.data(), 100, channels);
    EXPECT_EQ(table[64 + 2], 1);
    EXPECT_EQ(table[64 + 27], 100); // set by the rules, still inside the table
    EXPECT_EQ(table[100], 0);       // beyond count: untouched
}

// Loading sets both the default and the current value of a parameter, and leaves nothing pending
// in the write set.
TEST(factory_defaults, load_into_the_table) {
    vk::channel_model channels;
    vk::param_table table{channels};
    vk::defaults_load(table);
    EXPECT_EQ(table.param_default(64 + 8), 0);     // input 0 fader at -120 dB
    EXPECT_EQ(table.param_default(64 + 17), 1200); // 0 dB
    EXPECT_EQ(table.param_get(64 + 17), 1200);
    EXPECT_EQ(table.param_get(2278), 30);
    EXPECT_FALSE(table.write_set().pending());
}

} // namespace
