// Text that must read: colours against what they are drawn on (the contrast
// ratio from relative luminance), and signs drawn at a size that matches
// their neighbours and their button.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/base/colors.h"
#include "ui/base/theme.h"
#include "ui/kit/overlay_panel.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/label_button.h"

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

// The width of the ink of a button's text in the font it is drawn with.
int ink_width(const label_button* b) {
    return QFontMetrics(b->label()->font()).tightBoundingRect(b->label()->text()).width();
}

TEST(signs, minus_is_as_wide_as_plus_and_the_close_cross_fills_its_circle) {
    adjust_column column;
    EXPECT_NEAR(ink_width(column.minus()), ink_width(column.plus()), 2);
    QWidget panel;
    const label_button* close = overlay_close_button(&panel, 0);
    // At least two fifths of the circle.
    EXPECT_GE(ink_width(close) * 5, close->width() * 2);
}

} // namespace
} // namespace vk
