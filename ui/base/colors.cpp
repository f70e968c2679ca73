/*
 * Expands RGB565 colours to QColor and builds on that: contrast_ratio() works on the expanded
 * channels, and image_recolored() fills an image's shape with one colour.
 */
#include "ui/base/colors.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vk {

// A five-bit red of 16 becomes 128 + 4 = 132.
QColor color565(uint16_t rgb565) {
    const int r5 = (rgb565 >> 11) & 0x1F;
    const int g6 = (rgb565 >> 5) & 0x3F;
    const int b5 = rgb565 & 0x1F;
    // Replicate the high bits so 0x1F/0x3F map to 255 and 0 stays 0.
    return QColor((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}

namespace {

// Undoes the sRGB curve, giving 0 to 1. The darkest values lie on its straight part: 10 / 255 is
// about 0.039 and is divided, 11 / 255 is about 0.043 and takes the power.
double channel_linear(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relative_luminance(uint16_t rgb565) {
    const QColor c = color565(rgb565);
    return 0.2126 * channel_linear(c.red()) + 0.7152 * channel_linear(c.green()) +
           0.0722 * channel_linear(c.blue());
}

} // namespace

double contrast_ratio(uint16_t a, uint16_t b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // Taking the larger one first makes the order of the arguments irrelevant; white and black
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage image_recolored(const QImage& image, uint16_t rgb565) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    // SourceIn takes the colour from the fill and scales it by the alpha already in the image.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color565(rgb565));
    return out;
}

} // namespace vk
