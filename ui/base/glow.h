// Soft glows and shadows drawn around filled shapes (the fader's level fill
// and drag halo, the selected pan slider), rendered once into images and then
// only blitted.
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

// A box shadow: the shape grown by `spread` on every side and blurred over
// `width` pixels, so it fades out shadow_reach() beyond the shape.
struct shadow_style {
    QColor color; // its alpha is the shadow's opacity
    int width = 0;
    int spread = 0;
};

constexpr int shadow_reach(const shadow_style& s) {
    return s.spread + (s.width + 1) / 2;
}

// The shadow of a rounded rectangle of `size`, including the part under the
// shape; the image is `size` plus shadow_reach() on every side, at `dpr`.
QImage shadow_image(QSize size, qreal radius, const shadow_style& style, qreal dpr);

} // namespace vk
