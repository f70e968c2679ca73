// Small styling helpers the composite widgets share.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

// Text colour of a widget and of its children that do not set their own.
void set_text_color(QWidget* w, uint16_t rgb565);

// Fully transparent and not clickable, while keeping its place in the
// layout; false makes it visible and clickable again.
void set_transparent(QWidget* w, bool transparent);
bool is_transparent(const QWidget* w);

// Gives a word or an icon that acts on a click the look of a button: the chip
// box with its outline and rounded corners, and white text.
void pressable_look(QWidget* w);

} // namespace vk
