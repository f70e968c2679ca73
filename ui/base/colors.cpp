#include "ui/base/colors.h"

#include <QPainter>

namespace vk {

QColor color565(uint16_t rgb565) {
    const int r5 = (rgb565 >> 11) & 0x1F;
    const int g6 = (rgb565 >> 5) & 0x3F;
    const int b5 = rgb565 & 0x1F;
    // Replicate the high bits so 0x1F/0x3F map to 255 and 0 stays 0.
    return QColor((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}

QImage image_recolored(const QImage& image, uint16_t rgb565) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color565(rgb565));
    return out;
}

} // namespace vk
