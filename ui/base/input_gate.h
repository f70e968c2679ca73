// Who takes the user's input: the topmost layer on screen, or the shown page.
//
// A layer is whatever lies over the page and must be dealt with first: a
// dialog, popup, panel or message, the text entry, the unlock form, the busy
// and loading overlays. While one shows it takes the keys (Esc does what it
// offers, usually closing it) and nothing reaches the page below. The page
// takes input only when nothing covers it and the mixer is not locked. Every
// input path asks here: the desktop keys and shortcuts (key_gate), the wheel
// and the panel's keys and encoders (through the engine observer).
#pragma once

#include <QWidget>
#include <functional>

namespace vk {

// Makes `layer` take the keys while it shows. `escape` runs on Esc (none: Esc
// does nothing, as on the unlock form); `own_key` may act on another key (a
// Qt::Key) itself and says whether it did. The mark ends with the widget.
void input_layer_add(QWidget* layer, std::function<void()> escape = {},
                     std::function<bool(int key)> own_key = {});
// The topmost layer shown, or null.
QWidget* input_layer_top();
// What `layer` does on Esc, and on another key (false: nothing).
void input_layer_escape(QWidget* layer);
bool input_layer_own_key(QWidget* layer, int key);

// Tells whether the mixer is locked (null: never).
void input_gate_set_lock(std::function<bool()> locked);
bool input_gate_locked();

// True when the shown page may act on input: no layer covers it and the mixer
// is not locked.
bool input_reaches_page();

} // namespace vk
