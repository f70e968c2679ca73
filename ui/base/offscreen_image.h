// Images drawn once off screen (list rows, meter zones) and then blitted.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

namespace vk {

// A zero-filled image: 32-bit with alpha, or RGB565 without.
QImage offscreen_image_create(int width, int height, bool with_alpha);
// A painter on `image`; end it with offscreen_end before using the image.
std::unique_ptr<QPainter> offscreen_begin(QImage& image);
void offscreen_end(std::unique_ptr<QPainter> painter);

} // namespace vk
