/*
 * Translates keys in two stages and sums wheel movement into encoder steps. A Qt key first becomes
 * a virtual-key code, which ui_key_from_virtual then turns into a UI code; the stages stay apart
 * because the two numberings overlap, 17 being Control in the first and ui_key_up in the second.
 * The key functions keep no state, while the wheel object carries its unfinished notch from one
 * call to the next.
 */
#include "platform/input_map.h"

#include <Qt>

namespace vk {

namespace {

// The codes the pages read as control keys: only the keys that
// ui_key_from_virtual maps to them may give them.
bool is_ui_control_code(uint32_t code) {
    switch (code) {
    case ui_key_home:
    case ui_key_end:
    case ui_key_backspace:
    case ui_key_next:
    case ui_key_enter:
    case ui_key_prev:
    case ui_key_up:
    case ui_key_down:
    case ui_key_right:
    case ui_key_left:
    case ui_key_esc:
    case ui_key_delete:
        return true;
    default:
        return false;
    }
}

} // namespace

uint32_t virtual_key_from_qt(int qt_key) {
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
    // Relies on Qt numbering the function keys consecutively: F5 gives 0x70 + 4 = 0x74.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 0x70 + (qt_key - Qt::Key_F1);
    switch (qt_key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

uint32_t ui_key_from_virtual(uint32_t virtual_key) {
    switch (virtual_key) {
    case 16:                // Shift
    case 17:                // Control
    case 18:                // Alt
        return ui_key_none; // a modifier pressed alone
    case 8:
        return ui_key_backspace;
    case 27:
        return ui_key_esc;
    case 13:
        return ui_key_enter;
    case 33:
        return ui_key_prev;
    case 34:
        return ui_key_next;
    case 35:
        return ui_key_end;
    case 36:
        return ui_key_home;
    case 37:
        return ui_key_left;
    case 38:
        return ui_key_up;
    case 39:
        return ui_key_right;
    case 40:
        return ui_key_down;
    case 46:
        return ui_key_delete;
    default:
        break;
    }
    // 32 is the ASCII distance between the cases: 'A' 65 becomes 'a' 97. Shift is not looked at,
    // so letters come out in lower case either way.
    if (virtual_key >= 'A' && virtual_key <= 'Z') return virtual_key + 32;
    // The 0 of an unmapped Qt key also ends here and stays 0, which is ui_key_none, so callers
    // need only one test.
    return is_ui_control_code(virtual_key) ? ui_key_none : virtual_key;
}

int wheel_to_encoder::feed(int angle_delta_y) {
    constexpr int notch = 120;
    remainder_ += angle_delta_y;
    const int steps = remainder_ / notch; // toward zero: partial notches wait
    // Keeps the remainder below one notch in size, with its sign. Three events of 50 return 0, 0
    // and 1 and leave 30; a single -150 returns -1 and leaves -30.
    remainder_ -= steps * notch;
    return steps;
}

} // namespace vk
