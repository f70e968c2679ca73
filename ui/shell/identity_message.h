// The message shown when the mixer answered with a foreign identity: it
// covers the whole surface, in front of everything (messages included), and
// stays for the rest of the run.
#pragma once

#include <QLabel>
#include <QWidget>

namespace vk {

// Shows `text` (already translated); a second call replaces the text.
void identity_message_show(const char* text);
// The cover and its label, or null before the message was shown.
QWidget* identity_message();
QLabel* identity_message_label();

} // namespace vk
