/*
 * Draws a rounded rectangle in white, copies its alpha channel into floats and blurs that copy
 * with repeated row and column passes. The blurred strength and the sharp alpha are then added and
 * tinted with the wanted colour. The white shape only supplies coverage, so it is read twice: once
 * to feed the blur and once more when the result is put together.
 */
#include "ui/widgets/glow.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vk {

namespace {

constexpr int blur_passes = 3;
// Blurring a thin shape spreads it thin; this brings the glow's strength near
// the shape back to about half the colour.
constexpr float glow_gain = 2.0f;

// One pass of a running-sum box blur over the alpha channel, along rows
// (horizontal) or columns.
void box_blur_alpha(std::vector<float>& a, int w, int h, int radius, bool horizontal) {
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    // The unblurred line is kept apart because at(i) is overwritten while older values are still
    // to be subtracted from the sum.
    std::vector<float> line(len);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? a[l * w + i] : a[i * w + l]; };
        for (int i = 0; i < len; ++i)
            line[i] = at(i);
        float sum = 0;
        // The window around index 0; places outside the line count as zero, so alpha fades at the
        // image's edges.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < len) ? line[i] : 0.0f;
        for (int i = 0; i < len; ++i) {
            at(i) = sum / static_cast<float>(2 * radius + 1);
            const int out = i - radius;
            const int in = i + radius + 1;
            // Moves the window one step by dropping its oldest value and adding the next, so the
            // work per pixel does not grow with the radius.
            if (out >= 0) sum -= line[out];
            if (in < len) sum += line[in];
        }
    }
}

} // namespace

QImage glow_image(QSize size, qreal radius, const QColor& color, qreal dpr) {
    const QSize logical = size + QSize(2 * glow_reach, 2 * glow_reach);
    const int w = std::max(1, static_cast<int>(std::ceil(logical.width() * dpr)));
    const int h = std::max(1, static_cast<int>(std::ceil(logical.height() * dpr)));
    QImage shape(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(QPointF(glow_reach, glow_reach), QSizeF(size)), radius, radius);
    }
    std::vector<float> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] = qAlpha(shape.pixel(x, y)) / 255.0f;
    // The passes together spread the shape by about glow_reach: at dpr 1 each has radius 12 / 3 =
    // 4, and three of them reach 12 pixels.
    const int blur = std::max(1, static_cast<int>(glow_reach * dpr / blur_passes));
    for (int pass = 0; pass < blur_passes; ++pass) {
        box_blur_alpha(alpha, w, h, blur, true);
        box_blur_alpha(alpha, w, h, blur, false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The blurred glow under the sharp shape itself.
            const float a =
                std::min(1.0f, glow_gain * alpha[y * w + x] + qAlpha(shape.pixel(x, y)) / 255.0f);
            const int ai = static_cast<int>(a * 255.0f + 0.5f);
            // Only the colour's red, green and blue count; its own alpha is not used.
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), ai));
        }
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace vk
