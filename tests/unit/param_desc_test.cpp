// The descriptor table against the id layout of the mixer's parameter table.
#include <gtest/gtest.h>

#include <vector>

#include "model/param_desc.h"

namespace {

// Functions first_f to last_f share one type. Both ends belong to the run, so {9, 22, 15} gives
// type 15 to fourteen functions and {2, 2, 1} gives type 1 to a single one.
struct type_run {
    int first_f;
    int last_f;
    int type;
};

// The ids of one class form a block: function f of channel n has id base + stride * n + f. Blocks
// must not overlap, since expected_table() writes them into one vector and a later block would
// overwrite an earlier one.
struct class_layout {
    int kind;
    int base;
    int stride;
    int channels;
    std::vector<type_run> functions; // functions not listed belong to class 0
};

// Equaliser bands: four functions each, types 0, 20, 21, 22.
std::vector<type_run> with_bands(std::vector<type_run> runs, int first_f, int bands) {
    // Appends one run per function to those already in runs. With first_f 38, band 2 and i 3 give
    // f = 38 + 8 + 3 = 49, type 22.
    for (int k = 0; k < bands; ++k) {
        for (int i = 0; i < 4; ++i) {
            static const int band_type[4] = {0, 20, 21, 22};
            const int f = first_f + 4 * k + i;
            runs.push_back({f, f, band_type[i]});
        }
    }
    return runs;
}

const std::vector<class_layout>& layouts() {
    static const std::vector<class_layout> l = {
        {1, 64, 58, 26,
         with_bands({{0, 1, 0},    {2, 2, 1},    {3, 3, 4},    {4, 4, 3},    {5, 5, 33},
                     {6, 6, 0},    {7, 7, 2},    {8, 8, 14},   {9, 22, 15},  {23, 24, 0},
                     {25, 25, 1},  {26, 26, 11}, {27, 27, 10}, {28, 28, 12}, {29, 29, 9},
                     {31, 31, 13}, {32, 33, 1},  {34, 34, 16}, {35, 35, 18}, {36, 36, 17},
                     {37, 37, 19}},
                    38, 4)},
        {3, 1572, 48, 10,
         with_bands({{0, 0, 14},
                     {1, 1, 33},
                     {2, 2, 0},
                     {3, 3, 34},
                     {4, 4, 0},
                     {5, 5, 32},
                     {6, 6, 1},
                     {7, 7, 11},
                     {8, 8, 10},
                     {9, 9, 12},
                     {10, 10, 9},
                     {11, 11, 13},
                     {12, 13, 15},
                     {14, 15, 1},
                     {16, 16, 16},
                     {17, 17, 18},
                     {18, 18, 17},
                     {19, 19, 19}},
                    20, 7)},
        {2, 2088, 45, 2,
         with_bands({{0, 0, 14},
                     {1, 1, 0},
                     {2, 13, 15},
                     {14, 15, 1},
                     {16, 16, 16},
                     {17, 17, 18},
                     {18, 18, 17},
                     {19, 19, 19},
                     {40, 40, 23},
                     {41, 41, 24},
                     {42, 42, 25}},
                    20, 4)},
        {4, 2247, 9, 2, {{0, 0, 1}, {1, 1, 14}, {2, 3, 1}, {4, 8, 0}}},
    };
    return l;
}

struct expected_desc {
    int kind = 0, n = 0, f = 0, type = 0;
};

// Builds the reference by plain arithmetic, without calling the functions under test. Entries
// start as zeros, and that is what remains for ids outside the runs, such as function 30 of kind 1
// at 64 + 30 = 94.
std::vector<expected_desc> expected_table() {
    std::vector<expected_desc> t(2619);
    // These ids lie between or after the class blocks and get a type only; their kind, n and f
    // stay 0.
    const type_run global_types[] = {
        {2053, 2053, 15}, {2055, 2055, 1}, {2056, 2087, 37}, {2265, 2266, 26}};
    for (const auto& g : global_types) {
        for (int id = g.first_f; id <= g.last_f; ++id)
            t[id].type = g.type;
    }
    for (const auto& c : layouts()) {
        for (int n = 0; n < c.channels; ++n) {
            for (const auto& r : c.functions) {
                for (int f = r.first_f; f <= r.last_f; ++f) {
                    // Kind 1, n 2, f 5 lands on 64 + 58 * 2 + 5 = 185 with type 33.
                    t[c.base + c.stride * n + f] = {c.kind, n, f, r.type};
                }
            }
        }
    }
    return t;
}

// Stops at the first id that differs, so a shifted table gives one message and not thousands.
TEST(param_desc, every_id_matches_the_layout) {
    const auto expected = expected_table();
    for (int id = 0; id < 2619; ++id) {
        const auto u = static_cast<uint16_t>(id);
        const auto& e = expected[id];
        ASSERT_EQ(vk::param_class(u), e.kind) << "id " << id;
        ASSERT_EQ(vk::param_index(u), e.n) << "id " << id;
        ASSERT_EQ(vk::param_func(u), e.f) << "id " << id;
        ASSERT_EQ(vk::param_type(u), e.type) << "id " << id;
        ASSERT_EQ(vk::param_descriptor(u).reserved, 0) << "id " << id;
    }
}

TEST(param_desc, blocks_fill_their_ranges) {
    // The last id of each class block and the first id after it.
    EXPECT_EQ(vk::param_id_of(1, 25, 57), 1571);
    EXPECT_EQ(vk::param_id_of(3, 9, 47), 2051);
    EXPECT_EQ(vk::param_id_of(2, 1, 44), 2177);
    EXPECT_EQ(vk::param_id_of(4, 1, 8), 2264);
    // Neither kind 0 nor kind 7 has a block in layouts(), and both are expected to give the same
    // id, 2293, from different n and f.
    EXPECT_EQ(vk::param_id_of(0, 3, 4), 2293);
    EXPECT_EQ(vk::param_id_of(7, 0, 0), 2293);
}

TEST(param_desc, invalid_and_meter_ids) {
    // The first id past the table, one further out and the largest 16-bit value.
    for (int id : {2619, 3000, 0xFFFF}) {
        const auto u = static_cast<uint16_t>(id);
        EXPECT_EQ(vk::param_class(u) + vk::param_index(u) + vk::param_func(u) + vk::param_type(u),
                  0);
    }
    // Ids 1, 2, 53 and 54 pin both edges of the meter range: 2 and 53 are inside, their outer
    // neighbours are not.
    EXPECT_FALSE(vk::param_is_meter(1));
    EXPECT_TRUE(vk::param_is_meter(2));
    EXPECT_TRUE(vk::param_is_meter(53));
    EXPECT_FALSE(vk::param_is_meter(54));
}

} // namespace
