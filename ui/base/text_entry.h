// Text entry: one edit box for the whole program, laid exactly over the
// widget being edited, with a transparent layer behind it that catches clicks
// outside. Enter commits, Esc cancels; a page change cancels.
#pragma once

#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

namespace vk {

// Bit 15: a click outside commits (otherwise it cancels). Bit 14: an empty
// text is still delivered. Bit 13: password mode, the typed characters are
// masked on screen and cannot be copied out. Bits 0-7: a number handed back
// to the callback.
constexpr uint16_t text_entry_outside_commits = 0x8000;
constexpr uint16_t text_entry_deliver_empty = 0x4000;
constexpr uint16_t text_entry_password = 0x2000;
constexpr size_t text_entry_max_bytes = 255;

// Receives the committed text (UTF-8): the target, the caller's key and the
// low eight bits of the flags.
using text_entry_done =
    std::function<void(QWidget* target, int key, uint8_t index, const char* text)>;

// Opens the entry over `area` (surface coordinates; null: over `target`),
// starting with `initial_text` fully selected. An open entry is replaced
// without delivering its text.
void text_entry_open(text_entry_done done, const QRect* area, QWidget* target, int key,
                     uint16_t flags, const char* initial_text);
// Closes the entry and delivers its text (see the flags). Closing empties the
// edit box, so no typed text stays behind in it.
void text_entry_commit();
// Closes the entry without delivering anything.
void text_entry_cancel();
bool text_entry_is_open();
// The edit box (null before the first open).
QLineEdit* text_entry_box();

// The text as delivered: at most 255 UTF-8 bytes, cut on a character
// boundary, then every carriage return removed.
std::string text_entry_clip(const std::string& utf8);

} // namespace vk
