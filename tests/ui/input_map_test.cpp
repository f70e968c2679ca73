#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include "platform/input_map.h"
#include "platform/surface_window.h"

namespace {

TEST(key_map, qt_keys_become_ui_keys) {
    struct key_case {
        int qt_key;
        uint32_t ui_key;
    };
    const key_case cases[] = {
        {Qt::Key_Backspace, 8},
        {Qt::Key_Escape, 27},
        {Qt::Key_Return, 10},
        {Qt::Key_Enter, 10},
        {Qt::Key_PageUp, 11},
        {Qt::Key_PageDown, 9},
        {Qt::Key_End, 3},
        {Qt::Key_Home, 2},
        {Qt::Key_Left, 20},
        {Qt::Key_Up, 17},
        {Qt::Key_Right, 19},
        {Qt::Key_Down, 18},
        {Qt::Key_Delete, 127},
        {Qt::Key_A, 97},
        {Qt::Key_Z, 122},
        {Qt::Key_5, '5'},
        {Qt::Key_F1, 0x70},
        {Qt::Key_Space, 32},
        // Keys whose virtual-key codes equal the UI's control keys mean nothing:
        // Control is not Up, Alt not Down, Tab not Page Down.
        {Qt::Key_Control, 0},
        {Qt::Key_Alt, 0},
        {Qt::Key_Shift, 0},
        {Qt::Key_Tab, 0},
        {Qt::Key_Pause, 0},
        {Qt::Key_F16, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vk::ui_key_from_virtual(vk::virtual_key_from_qt(c.qt_key)), c.ui_key)
            << "qt key " << c.qt_key;
}

TEST(wheel_map, notches_become_encoder_steps) {
    struct wheel_case {
        std::vector<int> deltas;
        std::vector<int> steps;
    };
    const wheel_case cases[] = {
        {{120}, {1}},               // away from the user steps up
        {{-120}, {-1}},             // toward the user steps down
        {{-240}, {-2}},             // two notches in one event
        {{60, 60}, {0, 1}},         // a fine wheel completes a notch over two events
        {{90, -30, 30}, {0, 0, 0}}, // turned back before a notch completed
        {{-60, -60, -60}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        vk::wheel_to_encoder wheel;
        std::vector<int> got;
        for (int d : c.deltas)
            got.push_back(wheel.feed(d));
        EXPECT_EQ(got, c.steps);
    }
}

TEST(surface, wheel_over_a_child_drives_the_encoder) {
    vk::surface_window window;
    auto* child = new QWidget;
    window.set_root(child);
    window.show();
    std::vector<int> steps;
    QObject::connect(&window, &vk::surface_window::encoder_step,
                     [&](int step) { steps.push_back(step); });
    for (int delta : {120, 240, -120}) {
        QWheelEvent ev(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(child, &ev);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, -1}));
    EXPECT_EQ(child->geometry(), window.rect());
}

} // namespace
