/*
 * Creates images for drawing off screen and lends each a painter, which the caller owns until it
 * is ended.
 */
#include "ui/base/offscreen_image.h"

namespace vk {

QImage offscreen_image_create(int width, int height, bool with_alpha) {
    QImage image(width, height,
                 with_alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB16);
    // A new QImage has uninitialised pixels, so it must be filled before drawing.
    image.fill(0);
    return image;
}

std::unique_ptr<QPainter> offscreen_begin(QImage& image) {
    auto painter = std::make_unique<QPainter>(&image);
    painter->setRenderHint(QPainter::Antialiasing);
    return painter;
}

void offscreen_end(std::unique_ptr<QPainter> painter) {
    if (painter) painter->end();
}

} // namespace vk
