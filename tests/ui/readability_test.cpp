// Text that must read: colours against what they are drawn on (the contrast
// ratio from relative luminance).
#include <gtest/gtest.h>

#include "ui/base/colors.h"
#include "ui/base/theme.h"

namespace vk {
namespace {

TEST(contrast_ratio, matches_known_values_either_way_round) {
    EXPECT_DOUBLE_EQ(contrast_ratio(theme::white, theme::black), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(theme::black, theme::white), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(theme::panel, theme::panel), 1.0);
    // The grey captions that were too faint on the panels.
    EXPECT_LT(contrast_ratio(theme::grey, theme::panel), 3.0);
}

TEST(contrast_ratio, small_text_reads_at_four_and_a_half_to_one) {
    struct pair {
        const char* where;
        uint16_t text;
        uint16_t background;
    };
    const pair pairs[] = {
        {"health panel captions", theme::caption, theme::panel},
        {"key map footer", theme::caption, theme::panel},
        {"overlay captions", theme::caption, theme::black},
        {"effect program chooser", theme::white, theme::chip},
    };
    for (const pair& p : pairs)
        EXPECT_GE(contrast_ratio(p.text, p.background), 4.5) << p.where;
}

} // namespace
} // namespace vk
