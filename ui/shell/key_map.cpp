/*
 * Holds the table of keyboard shortcuts and the lookups over it. key_action_of goes from a key
 * press to its action, key_binding_of from an action back to its row. Both scan from the top and
 * stop at the first match, so the order of the rows matters.
 */
#include "ui/shell/key_map.h"

namespace vk {

namespace {

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;

// key_binding_count must match the number of rows: too small does not compile, too large leaves
// zeroed entries with null texts at the end. Ctrl+Y stands before Ctrl+Shift+Z, so it is the
// binding key_binding_of returns for redo.
const std::array<key_binding, key_binding_count> bindings = {{
    {Qt::Key_1, ctrl, key_action::layer_1, "Ctrl+1", "显示第1层"},
    {Qt::Key_2, ctrl, key_action::layer_2, "Ctrl+2", "显示第2层"},
    {Qt::Key_3, ctrl, key_action::layer_3, "Ctrl+3", "显示第3层"},
    {Qt::Key_H, ctrl, key_action::overview, "Ctrl+H", "显示总览"},
    {Qt::Key_Left, none, key_action::strip_left, "\u2190", "选择左边的通道"},
    {Qt::Key_Right, none, key_action::strip_right, "\u2192", "选择右边的通道"},
    {Qt::Key_Up, none, key_action::fader_up, "\u2191", "推子上移, 或所选数值加一档"},
    {Qt::Key_Down, none, key_action::fader_down, "\u2193", "推子下移, 或所选数值减一档"},
    {Qt::Key_Up, shift, key_action::fader_up_fine, "Shift+\u2191", "推子微调上移"},
    {Qt::Key_Down, shift, key_action::fader_down_fine, "Shift+\u2193", "推子微调下移"},
    {Qt::Key_PageUp, none, key_action::step_up_ten, "PgUp", "所选数值加十档"},
    {Qt::Key_PageDown, none, key_action::step_down_ten, "PgDn", "所选数值减十档"},
    {Qt::Key_M, none, key_action::mute, "M", "静音开关"},
    {Qt::Key_S, none, key_action::solo, "S", "监听开关"},
    {Qt::Key_Return, none, key_action::open_channel, "Enter", "打开通道页, 或输入所选数值"},
    {Qt::Key_Escape, none, key_action::back, "Esc", "返回上一页, 或关闭上层的面板"},
    {Qt::Key_F1, none, key_action::show_map, "F1", "显示或关闭快捷键表"},
    {Qt::Key_Z, ctrl, key_action::undo, "Ctrl+Z", "撤销上一步操作"},
    {Qt::Key_Y, ctrl, key_action::redo, "Ctrl+Y", "重做撤销的操作"},
    {Qt::Key_Z, ctrl | shift, key_action::redo, "Ctrl+Shift+Z", "重做撤销的操作"},
    {Qt::Key_Tab, none, key_action::focus_next, "Tab", "键盘焦点移到下一个控件"},
    {Qt::Key_Backtab, shift, key_action::focus_previous, "Shift+Tab", "键盘焦点移到上一个控件"},
    {Qt::Key_Space, none, key_action::press_focused, "Space", "按下有焦点框的按钮"},
}};

} // namespace

const std::array<key_binding, key_binding_count>& key_map() {
    return bindings;
}

std::optional<key_action> key_action_of(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    // Keypad keys carry this extra flag, which would defeat the exact comparison below. Keypad
    // Enter thus becomes Return without modifiers and gives open_channel, while Ctrl+M matches no
    // row and gives nullopt.
    modifiers &= ~Qt::KeypadModifier;
    for (const key_binding& b : bindings)
        if (b.key == key && b.modifiers == modifiers) return b.action;
    return std::nullopt;
}

const key_binding& key_binding_of(key_action action) {
    for (const key_binding& b : bindings)
        if (b.action == action) return b;
    // Reached only for an action without a row; the reference returned still has to be valid, so
    // the first row stands in.
    return bindings.front();
}

} // namespace vk
