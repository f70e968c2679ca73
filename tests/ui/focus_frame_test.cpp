// The keyboard focus frame follows the focus that the Tab key moves, not a
// focus that Qt moves on by itself when the focused control is hidden.
#include <QPushButton>
#include <array>

#include "ui/widgets/focus_frame.h"
#include "ui_test_support.h"

namespace vk {
namespace {

class focus_frame_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        for (size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = new QPushButton(surface.get());
            buttons[i]->setGeometry(10 + 110 * static_cast<int>(i), 10, 100, 40);
            buttons[i]->show();
        }
        focus_frame_track_keyboard(surface.get());
        surface->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(surface.get()));
    }

    std::array<QPushButton*, 2> buttons{};
};

TEST_F(focus_frame_test, a_focus_moved_on_from_a_hidden_control_shows_no_frame) {
    buttons[0]->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(buttons[0], Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), buttons[1]);
    ASSERT_NE(keyboard_focus_frame(), nullptr);
    EXPECT_EQ(keyboard_focus_frame()->target(), buttons[1]);
    EXPECT_TRUE(keyboard_focus_frame()->isVisible());

    // Qt gives the focus to the next control, with the Tab reason.
    buttons[1]->hide();
    ASSERT_EQ(QApplication::focusWidget(), buttons[0]);
    EXPECT_EQ(keyboard_focus_frame()->target(), nullptr);
    EXPECT_FALSE(keyboard_focus_frame()->isVisible());
}

} // namespace
} // namespace vk
