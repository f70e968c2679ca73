// The look shared across pages: named colours (RGB565, as the whole UI keeps
// them) and the material palette. A colour that only one widget uses stays
// with that widget; what two places share is named here.
#pragma once

#include <cstdint>

#include "ui/base/fonts.h"
#include "ui/base/palette.h"

namespace vk::theme {

constexpr uint16_t black = 0x0000;
constexpr uint16_t white = 0xFFFF;
constexpr uint16_t red = 0xF800;    // failures, lit mute, the offline link
constexpr uint16_t green = 0x07E0;  // success, the online link, glows
constexpr uint16_t yellow = 0xFFE0; // notices, level readouts
constexpr uint16_t grey = 0x8410;   // secondary text, grey name boxes
// Secondary text on panels (captions beside values): lighter than grey, so it
// still reads at 4.5:1 on `panel`.
constexpr uint16_t caption = 0xB5B6;
constexpr uint16_t focus = 0x24BE; // the keyboard focus and the strip the keys act on

// Surfaces, darkest to lightest.
constexpr uint16_t strip_bg = 0x3186; // layer strips, list entries, the group page
constexpr uint16_t panel = 0x4208;    // panels, bars, toasts
constexpr uint16_t toggle = 0x4A49;   // strip toggles, scene tiles
constexpr uint16_t control = 0x630C;  // buttons on panels, separators, thin borders
constexpr uint16_t control_pressed = 0x738E;

// The back image of a page, recoloured while pressed.
constexpr uint16_t back_pressed = 0x051F;
constexpr char back_image[] = "res/common/img_back.png";

// Channel pages (input, effects, output, dynamics).
constexpr uint16_t channel_page_bg = 0x2966;
constexpr uint16_t channel_control = 0x39E8;
constexpr uint16_t channel_control_border = 0x52CB;
constexpr uint16_t accent = 0xFA08; // pressed or checked on channel pages

// A control that is only a word or an icon: a raised box with a light-blue
// outline, so it reads as something to press.
constexpr uint16_t chip = 0x4A69;
constexpr uint16_t chip_border = palette::light_blue;

} // namespace vk::theme
