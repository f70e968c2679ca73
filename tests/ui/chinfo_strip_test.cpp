// The channel info strip: levels through value type 14, the stereo parts
// created on demand, and meter ballistics.
#include "model/value_convert.h"
#include "model/value_step.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/value_bar.h"
#include "widget_test_support.h"

namespace vk {
namespace {

class chinfo_strip_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        strip = new chinfo_strip(surface.get());
        strip->show();
        test::settle();
    }
    chinfo_strip* strip = nullptr;
};

TEST_F(chinfo_strip_test, levels_show_type_14_text_and_position) {
    struct level_case {
        double db;
        const char* text;
        uint16_t raw;
    };
    const level_case cases[] = {
        {0.0, "0.0dB", 1200},   {-6.5, "-6.5dB", 1135}, {10.0, "10.0dB", 1300},
        {-120.0, "-\u221E", 0}, {-300.0, "-\u221E", 0}, // beyond the scale: its end
        {42.0, "10.0dB", 1300},
    };
    for (const auto& c : cases) {
        strip->set_level(false, c.db);
        EXPECT_EQ(strip->db_label(false)->text(), QString::fromUtf8(c.text)) << c.db;
        EXPECT_EQ(strip->bar(false)->value(), value_percent(14, c.raw)) << c.db;
    }
}

TEST_F(chinfo_strip_test, second_level_waits_for_stereo) {
    strip->set_level(false, -6.5);
    strip->set_level(true, 0.0); // no second label or bar yet
    EXPECT_EQ(strip->db_label(true), nullptr);
    EXPECT_EQ(strip->db_label(false)->text(), QStringLiteral("-6.5dB"));

    strip->set_stereo(true);
    test::settle();
    ASSERT_NE(strip->bar(true), nullptr);
    EXPECT_EQ(strip->db_label(true)->text(), QStringLiteral("-119.9dB"));
    // The second bar stands between the first bar and the first meter.
    EXPECT_GT(strip->bar(true)->x(), strip->bar(false)->x());
    EXPECT_LT(strip->bar(true)->x(), strip->meter(false)->x());
    strip->set_level(true, 0.0);
    EXPECT_EQ(strip->db_label(true)->text(), QStringLiteral("0.0dB"));
    EXPECT_EQ(strip->db_label(false)->text(), QStringLiteral("-6.5dB"));

    strip->set_stereo(false);
    EXPECT_TRUE(strip->db_label(true)->isHidden());
    strip->set_stereo(true); // the same parts come back
    EXPECT_FALSE(strip->db_label(true)->isHidden());
    EXPECT_EQ(test::count_children<value_bar>(strip), 2);
}

TEST_F(chinfo_strip_test, meters_rise_at_once_and_fall_by_five) {
    EXPECT_TRUE(strip->meter(true)->isHidden());
    strip->set_meter(false, 20); // level 12
    EXPECT_EQ(strip->meter(false)->value(), 120);
    strip->set_meter(false, 200); // level 0
    EXPECT_EQ(strip->meter(false)->value(), 115);
    strip->set_meter(true, 255); // level 6, on the hidden second meter
    EXPECT_EQ(strip->meter(true)->value(), 60);
    strip->show_second_meter(true);
    EXPECT_FALSE(strip->meter(true)->isHidden());
}

} // namespace
} // namespace vk
