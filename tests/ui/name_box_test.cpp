// The name box at the foot of a strip: one fixed height whatever the name; a
// name too wide wraps to two lines in the small font or is elided at its end,
// never losing its start.
#include <QFontMetrics>

#include "ui/base/fonts.h"
#include "ui/widgets/name_box.h"
#include "widget_test_support.h"

namespace vk {
namespace {

constexpr int box_width = 100;

struct name_case {
    const char* name;
    int lines;
    bool small;         // drawn in the small font
    const char* starts; // what the first line starts with
};

class name_box_test : public test::surface_test, public ::testing::WithParamInterface<name_case> {};

TEST_P(name_box_test, fits_the_box_and_keeps_the_start) {
    const name_case c = GetParam();
    name_box box(surface.get(), font_22(), font_16());
    box.setFixedWidth(box_width);
    box.set_name(QString::fromUtf8(c.name));
    box.show();
    test::settle();
    ASSERT_EQ(box.shown_lines().size(), c.lines) << c.name;
    EXPECT_EQ(box.font().pixelSize(), (c.small ? font_16() : font_22()).pixelSize()) << c.name;
    EXPECT_TRUE(box.shown_lines().front().startsWith(QString::fromUtf8(c.starts))) << c.name;
    const QFontMetrics fm(box.font());
    for (const QString& line : box.shown_lines())
        EXPECT_LE(fm.horizontalAdvance(line), box.contentsRect().width()) << c.name;
    EXPECT_EQ(box.text(), QString::fromUtf8(c.name)); // the whole name is kept
}

INSTANTIATE_TEST_SUITE_P(names, name_box_test,
                         ::testing::Values(name_case{"CH5", 1, false, "CH5"},
                                           name_case{"Kick Drum Inside Mic", 2, true, "Kick"},
                                           name_case{"Lead\nVox", 2, true, "Lead"},
                                           name_case{"WWWWWWWWWWWW", 1, false, "WW"},
                                           name_case{"主持人无线话筒的备用通道", 2, true, "主持人"},
                                           name_case{"In-Ear Mix Drummer Left Side", 2, true,
                                                     "In-Ear"}));

using name_box_height_test = test::surface_test;

TEST_F(name_box_height_test, does_not_follow_the_name) {
    name_box one(surface.get(), font_22(), font_16());
    name_box two(surface.get(), font_22(), font_16());
    one.set_name(QStringLiteral("CH1"));
    two.set_name(QStringLiteral("Lead\nVox"));
    EXPECT_EQ(one.sizeHint().height(), two.sizeHint().height());
}

} // namespace
} // namespace vk
