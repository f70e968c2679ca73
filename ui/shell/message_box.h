// A short message in a box: a transparent layer over the surface that takes
// every click, with a centred box (dark, glowing in the message's colour)
// holding the text in that colour. It removes itself after two seconds.
#pragma once

#include <QString>
#include <cstdint>

namespace vk {

class cover;

constexpr int message_box_ms = 2000;

// Shows `text` (already translated) in `color` (RGB565); returns the layer,
// or null without a surface.
cover* message_box_show(const QString& text, uint16_t color);

} // namespace vk
