// Soft glows drawn around filled shapes (the fader's level fill and drag
// halo), rendered once into images and then only blitted.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace vk {

// The distance a glow reaches beyond its shape.
constexpr int glow_reach = 12;

// A rounded rectangle of `size` filled with `color`, with a glow of the same
// colour around it; the image is `size` plus glow_reach on every side, at
// device-pixel ratio `dpr`.
QImage glow_image(QSize size, qreal radius, const QColor& color, qreal dpr);

} // namespace vk
