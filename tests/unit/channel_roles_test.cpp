// The channel kinds' descriptors against the parameter descriptors: every
// role names a function of its block with the value type that role shows,
// and the equaliser's functions lie within its reset range.
#include <gtest/gtest.h>

#include "model/channel_roles.h"
#include "model/param_desc.h"
#include "model/param_vocab.h"

namespace vk {
namespace {

int type_of(const channel_roles& r, int function) {
    return param_type(param_id_of(r.kind, 0, function));
}

struct kind_case {
    int kind;
    int monitor_type; // a group's monitor is a switch, the others' a send level
};

class channel_roles_test : public ::testing::TestWithParam<kind_case> {};

TEST_P(channel_roles_test, each_role_is_a_function_of_its_block_with_its_value_type) {
    const channel_roles& r = channel_roles_of(GetParam().kind);
    const class_block* block = class_block_of(r.kind);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(r.count, block->stride);
    EXPECT_EQ(type_of(r, r.fader), vt_fader);
    EXPECT_EQ(type_of(r, r.monitor), GetParam().monitor_type);
    if (r.pan >= 0) {
        EXPECT_EQ(type_of(r, r.pan), vt_balance);
    }
    if (!r.has_eq()) return;
    EXPECT_EQ(type_of(r, r.eq.on), vt_switch);
    EXPECT_EQ(type_of(r, r.eq.hpf_type), vt_hpf_type);
    EXPECT_EQ(type_of(r, r.eq.hpf_freq), vt_hpf_freq);
    EXPECT_EQ(type_of(r, r.eq.lpf_type), vt_lpf_type);
    EXPECT_EQ(type_of(r, r.eq.lpf_freq), vt_lpf_freq);
    for (int b = 0; b < r.eq.bands; ++b) {
        EXPECT_EQ(type_of(r, eq_band_fn(r.eq.band_first, b, band_freq)), vt_eq_freq) << b;
        EXPECT_EQ(type_of(r, eq_band_fn(r.eq.band_first, b, band_gain)), vt_eq_gain) << b;
        EXPECT_EQ(type_of(r, eq_band_fn(r.eq.band_first, b, band_q)), vt_eq_q) << b;
    }
    EXPECT_EQ(r.eq.reset_first, r.eq.on);
    EXPECT_GE(r.eq.reset_last, eq_band_fn(r.eq.band_first, r.eq.bands - 1, band_q));
    EXPECT_LT(r.eq.reset_last, r.count);
}

INSTANTIATE_TEST_SUITE_P(kinds, channel_roles_test,
                         ::testing::Values(kind_case{kind_input, vt_send},
                                           kind_case{kind_effect, vt_send},
                                           kind_case{kind_output, vt_send},
                                           kind_case{kind_group, vt_switch}));

TEST(channel_roles, a_kind_without_a_block_has_no_roles) {
    const channel_roles& r = channel_roles_of(kind_none);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(fader_function(kind_none), -1);
    EXPECT_EQ(monitor_right_function(kind_group), -1);
    EXPECT_FALSE(r.has_eq());
}

} // namespace
} // namespace vk
