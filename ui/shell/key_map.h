// The desktop key map: which key runs which action of the pages. One table
// serves both the key handling and the map shown with F1, so the two always
// agree.
#pragma once

#include <Qt>
#include <array>
#include <optional>

namespace vk {

enum class key_action {
    layer_1,
    layer_2,
    layer_3,
    overview,
    strip_left,
    strip_right,
    fader_up,
    fader_down,
    fader_up_fine,
    fader_down_fine,
    step_up_ten,   // a channel page's selected value: its own key handling steps it
    step_down_ten, // (on the layer page the keys do nothing)
    mute,
    solo,
    open_channel,
    back,
    show_map,
    undo, // the undo controller takes these two bindings for its shortcuts
    redo,
    focus_next,     // these three are Qt's own (the key gate keeps Tab on the top
    focus_previous, // layer): listed so the map shows every key
    press_focused,
};

struct key_binding {
    int key;                         // a Qt::Key
    Qt::KeyboardModifiers modifiers; // exactly these (the keypad flag aside)
    key_action action;
    const char* keys; // the keys as the map shows them
    const char* what; // what they do: a UI literal, shown through tr
};

constexpr int key_binding_count = 23;

// Every binding, in the order the map lists them.
const std::array<key_binding, key_binding_count>& key_map();

// The action of a key press; Enter on the keypad counts as Return.
std::optional<key_action> key_action_of(int key, Qt::KeyboardModifiers modifiers);

// The first binding of an action (redo has two).
const key_binding& key_binding_of(key_action action);

} // namespace vk
