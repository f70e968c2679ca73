// The keyboard focus frame follows the focus that the Tab key moves, not a
// focus that Qt moves on by itself when the focused control is hidden.
#include <QPushButton>
#include <array>
#include <functional>
#include <vector>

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

// Moves with the Tab reason that no Tab press made: the focused control
// deleted (a page or the device list closing), or the program handing the
// focus on (after ENTER, going back). None of them frames anything, least of
// all the whole window.
TEST_F(focus_frame_test, only_a_tab_press_frames_the_focus) {
    struct move_case {
        const char* name;
        std::function<void()> move;
    };
    const std::vector<move_case> cases = {
        {"focused control deleted",
         [this] {
             auto* doomed = new QPushButton(surface.get());
             doomed->show();
             doomed->setFocus(Qt::MouseFocusReason);
             delete doomed;
         }},
        {"focus handed on by the program", [this] { buttons[1]->setFocus(Qt::TabFocusReason); }},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        buttons[0]->setFocus(Qt::MouseFocusReason);
        c.move();
        const focus_frame* frame = keyboard_focus_frame();
        EXPECT_TRUE(frame == nullptr || (frame->target() == nullptr && !frame->isVisible()));
    }
}

} // namespace
} // namespace vk
