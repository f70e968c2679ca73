// Keyboard and wheel mapping of the desktop surface.
#pragma once

#include <cstdint>

namespace vk {

// Key codes the UI's key handling understands.
enum ui_key : uint32_t {
    ui_key_none = 0, // the key means nothing to the UI
    ui_key_home = 2,
    ui_key_end = 3,
    ui_key_backspace = 8,
    ui_key_next = 9,
    ui_key_enter = 10,
    ui_key_prev = 11,
    ui_key_up = 17,
    ui_key_down = 18,
    ui_key_right = 19,
    ui_key_left = 20,
    ui_key_esc = 27,
    ui_key_delete = 127,
};

// The surface's keys reach the shown page's key operation as ui_key codes
// with this bit set, apart from the panel's 16-bit key codes.
constexpr uint32_t desktop_key_flag = 0x10000;

// Windows-style virtual-key code of a Qt key (letters, digits, function keys,
// navigation keys); 0 when the key has none.
uint32_t virtual_key_from_qt(int qt_key);

// The UI key for a virtual-key code: navigation and editing keys are mapped,
// letters A-Z become lower case, a modifier key (Shift, Control, Alt) alone
// gives ui_key_none, and every other code passes unchanged, except a code
// that equals one of the UI's control keys without being that key (Tab 9 is
// not Page Down, Pause 19 not Right): that gives ui_key_none too. So Control
// (17, the code of Up) and Alt (18, Down) never step a value.
uint32_t ui_key_from_virtual(uint32_t virtual_key);

// Turns wheel movement into encoder steps. One notch is 120 units of angle
// delta; turning the wheel away from the user (positive delta) steps +1.
// Fine-grained wheels accumulate until a whole notch has turned.
class wheel_to_encoder {
public:
    // Returns the number of whole notches (signed) completed by this event.
    int feed(int angle_delta_y);

private:
    int remainder_ = 0;
};

} // namespace vk
