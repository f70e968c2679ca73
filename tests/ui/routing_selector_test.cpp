// Which badges and sections a strip mask shows.
#include "model/channel_model.h"

#include "ui/widgets/routing_selector.h"
#include "widget_test_support.h"

namespace vk {
namespace {

// One 64-bit mask in two halves with what it must show: low holds bits 0 to 31 and high the bits
// from 32, so bit 38 is written as 1u << (38 - 32).
struct mask_case {
    const char* what;
    uint32_t low, high;
    bool in, out, efx;
    std::vector<QString> badges;
};

class routing_selector_test : public test::surface_test,
                              public ::testing::WithParamInterface<mask_case> {};

TEST_P(routing_selector_test, shows_exactly_the_badges_of_the_mask) {
    const channel_model channels;
    routing_selector selector(channels, surface.get());
    selector.set(0xFFFFFFFFu, 0xFFFFFFFFu); // whatever was shown before is cleared
    const mask_case& c = GetParam();
    selector.set(c.low, c.high);
    EXPECT_EQ(selector.section_shown(routing_selector::inputs), c.in);
    EXPECT_EQ(selector.section_shown(routing_selector::outputs), c.out);
    EXPECT_EQ(selector.section_shown(routing_selector::effects), c.efx);
    // The vectors are compared whole, so order and repeats of the badges count too.
    EXPECT_EQ(selector.shown_badges(), c.badges);
}

// Bits 20 and 21 together give the single badge "21/22", while bits 28 and 30 give the output
// badges "1" and "3". Bits 38 and 39 and the high bits above them show neither a section nor a
// badge. The name of each case becomes the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    masks, routing_selector_test,
    ::testing::Values(
        mask_case{"empty", 0, 0, false, false, false, {}},
        mask_case{"stereo_pair", 1u << 20 | 1u << 21, 0, true, false, false, {"21/22"}},
        mask_case{"outputs", 1u << 28 | 1u << 30, 0, false, true, false, {"1", "3"}},
        mask_case{"groups", 0, 1u << (38 - 32) | 1u << (39 - 32), false, false, false, {}},
        mask_case{"unused_high_bits", 0, 0xFFFFFF00u, false, false, false, {}},
        mask_case{"mixed", 1u << 0 | 1u << 24 | 1u << 27, 0, true, false, true, {"1", "MP3", "2"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(routing_selector_full, stereo_pairs_show_once) {
    const channel_model channels;
    routing_selector selector(channels);
    // Sets bits 0 to 39, so both halves of the pair 21/22 are present.
    selector.set(0xFFFFFFFFu, 0xFFu);
    // Every section is used; a stereo pair shows once, by its first channel.
    const auto badges = selector.shown_badges();
    EXPECT_TRUE(selector.section_shown(routing_selector::inputs));
    EXPECT_TRUE(selector.section_shown(routing_selector::outputs));
    EXPECT_TRUE(selector.section_shown(routing_selector::effects));
    EXPECT_EQ(std::count(badges.begin(), badges.end(), QStringLiteral("21/22")), 1);
    EXPECT_EQ(std::count(badges.begin(), badges.end(), QStringLiteral("MP3")), 1);
}

} // namespace
} // namespace vk
