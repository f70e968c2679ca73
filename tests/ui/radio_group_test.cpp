// Radio group driven by real clicks, with plain widgets and with buttons as
// members.
#include <QPushButton>
#include <memory>

#include "ui/base/obj_helpers.h"
#include "ui/base/radio_group.h"
#include "ui_test_support.h"

namespace vk {
namespace {

using test::click;

// Clicks on a group of three members and records each member the handler reports, then compares
// that record with the checked state kept on the widgets. The fixture's tests run once with plain
// widgets and once with push buttons, which handle mouse events themselves. The last test builds
// its own group of one and sends raw mouse events to tell a drag from a click.
enum class member_kind { plain_widget, push_button };

class radio_group_test : public test::surface_test,
                         public ::testing::WithParamInterface<member_kind> {
protected:
    void SetUp() override {
        surface_test::SetUp();
        for (int i = 0; i < 3; ++i) {
            QWidget* w = GetParam() == member_kind::push_button
                             ? new QPushButton(QStringLiteral("tab"), surface.get())
                             : new QWidget(surface.get());
            // Members start at x = 10, 120 and 230 and are 100 wide, so they never overlap and a
            // click reaches just one.
            w->setGeometry(10 + 110 * i, 10, 100, 40);
            w->show();
            members.push_back(w);
        }
        // The null entry checks that a group accepts gaps among its members.
        group = std::make_unique<radio_group>(
            std::vector<QWidget*>{members[0], nullptr, members[1], members[2]});
        group->set_handler([this](radio_group& g, QWidget* member) {
            EXPECT_EQ(&g, group.get());
            EXPECT_EQ(g.checked(), member); // the state is set first
            changes.push_back(member);
        });
    }

    // Counts on the widgets instead of asking the group, so a member left checked by mistake shows
    // up.
    int checked_count() const {
        int n = 0;
        for (QWidget* w : members)
            n += obj_has_checked(w) ? 1 : 0;
        return n;
    }

    // Plain pointers, because the surface owns the widgets as their parent.
    std::vector<QWidget*> members;
    std::vector<QWidget*> changes;
    std::unique_ptr<radio_group> group;
};

TEST_P(radio_group_test, clicking_the_checked_member_again_repeats_on_change) {
    click(members[1]);
    click(members[1]);
    EXPECT_EQ(changes, (std::vector<QWidget*>{members[1], members[1]}));
    EXPECT_TRUE(obj_has_checked(members[1]));
    EXPECT_EQ(checked_count(), 1);

    click(members[2]);
    EXPECT_EQ(group->checked(), members[2]);
    EXPECT_FALSE(obj_has_checked(members[1]));
    EXPECT_EQ(checked_count(), 1);
}

TEST_P(radio_group_test, select_changes_state_without_on_change) {
    group->select(members[0]);
    EXPECT_EQ(group->checked(), members[0]);
    EXPECT_TRUE(obj_has_checked(members[0]));
    // Selecting the checked member again must not toggle it; only the null selection that follows
    // clears the group.
    group->select(members[0]);
    group->select(nullptr);
    EXPECT_EQ(group->checked(), nullptr);
    EXPECT_EQ(checked_count(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_P(radio_group_test, a_destroyed_group_leaves_no_click_handlers) {
    // The widgets outlive the group here, so a handler left behind on them would still run on the
    // click.
    group.reset();
    click(members[0]);
    EXPECT_TRUE(changes.empty());
}

INSTANTIATE_TEST_SUITE_P(members, radio_group_test,
                         ::testing::Values(member_kind::plain_widget, member_kind::push_button),
                         [](const ::testing::TestParamInfo<member_kind>& info) {
                             return info.param == member_kind::plain_widget ? "plain_widget"
                                                                            : "push_button";
                         });

using click_test = test::surface_test;

TEST_F(click_test, a_drag_is_not_a_click) {
    auto* tab = new QWidget(surface.get());
    tab->setGeometry(0, 0, 200, 60);
    tab->show();
    radio_group group({tab});
    int changes = 0;
    group.set_handler([&changes](radio_group&, QWidget*) { ++changes; });
    // Events go to the window, so positions are in surface coordinates and Qt finds the widget
    // itself.
    QWindow* window = surface->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 30));
    QTest::mouseMove(window, QPoint(80, 30));
    // The release is 60 pixels from the press but still inside the 200-pixel-wide widget, so
    // distance alone rules the click out.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(80, 30));
    EXPECT_EQ(changes, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(20, 30));
    // One pixel of movement still counts as a click.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(21, 30));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace vk
