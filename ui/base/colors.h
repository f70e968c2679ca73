// Colours are kept as 16-bit RGB565 values in the code; this turns them into
// QColor for painting and style sheets.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace vk {

QColor color565(uint16_t rgb565);

// The contrast of two colours as readability guidelines measure it: the ratio
// of their relative luminances, each plus 0.05 (1 ... 21; body text wants 4.5).
double contrast_ratio(uint16_t a, uint16_t b);

// `image` painted in one colour: its alpha filled with `rgb565`.
QImage image_recolored(const QImage& image, uint16_t rgb565);

} // namespace vk
