// The material-design palette the UI's look is built on, as RGB565 values.
#pragma once

#include <cstdint>

namespace vk {

// Keeps the top 5, 6 and 5 bits of red, green and blue and drops the rest. For 0xF44336 the three
// masked parts are 0xF000, 0x0200 and 0x0006, which together give 0xF206.
constexpr uint16_t rgb565_of(uint32_t rgb888) {
    return static_cast<uint16_t>(((rgb888 >> 8) & 0xF800) | ((rgb888 >> 5) & 0x07E0) |
                                 ((rgb888 >> 3) & 0x001F));
}

namespace palette {

constexpr uint16_t red = rgb565_of(0xF44336);
constexpr uint16_t light_blue = rgb565_of(0x03A9F4);
constexpr uint16_t blue = rgb565_of(0x2196F3);
constexpr uint16_t cyan = rgb565_of(0x00BCD4);
constexpr uint16_t green = rgb565_of(0x4CAF50);
constexpr uint16_t light_green = rgb565_of(0x8BC34A);
constexpr uint16_t orange = rgb565_of(0xFF9800);
constexpr uint16_t blue_grey = rgb565_of(0x607D8B);
constexpr uint16_t grey = rgb565_of(0x9E9E9E);
constexpr uint16_t grey_lighten_2 = rgb565_of(0xE0E0E0);
constexpr uint16_t grey_darken_4 = rgb565_of(0x212121);

} // namespace palette

} // namespace vk
