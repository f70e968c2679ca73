#include "ui/base/glow.h"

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

// The alpha channel of an image, one float per pixel.
struct alpha_map {
    int w = 0;
    int h = 0;
    std::vector<float> a;
    float at(int x, int y) const { return a[static_cast<size_t>(y) * w + x]; }
};

// A white rounded rectangle at `shape` (logical pixels) in an image of
// `logical` size at `dpr`, as alpha.
alpha_map shape_alpha(QSize logical, const QRectF& shape, qreal radius, qreal dpr) {
    const int w = std::max(1, static_cast<int>(std::ceil(logical.width() * dpr)));
    const int h = std::max(1, static_cast<int>(std::ceil(logical.height() * dpr)));
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(shape, radius, radius);
    }
    alpha_map m{w, h, std::vector<float>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.a[static_cast<size_t>(y) * w + x] = qAlpha(img.pixel(x, y)) / 255.0f;
    return m;
}

// One pass of a running-sum box blur over the alpha, along rows (horizontal)
// or columns.
void box_blur_alpha(std::vector<float>& a, int w, int h, int radius, bool horizontal) {
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    std::vector<float> line(len);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& { return horizontal ? a[l * w + i] : a[i * w + l]; };
        for (int i = 0; i < len; ++i)
            line[i] = at(i);
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < len) ? line[i] : 0.0f;
        for (int i = 0; i < len; ++i) {
            at(i) = sum / static_cast<float>(2 * radius + 1);
            const int out = i - radius;
            const int in = i + radius + 1;
            if (out >= 0) sum -= line[out];
            if (in < len) sum += line[in];
        }
    }
}

// Three box passes each way: close to a Gaussian that fades out over `reach`
// device pixels.
alpha_map blurred(alpha_map m, qreal reach) {
    const int radius = std::max(1, static_cast<int>(reach / blur_passes));
    for (int pass = 0; pass < blur_passes; ++pass) {
        box_blur_alpha(m.a, m.w, m.h, radius, true);
        box_blur_alpha(m.a, m.w, m.h, radius, false);
    }
    return m;
}

// `color` at the given alpha per pixel.
template <typename AlphaAt>
QImage tinted(int w, int h, const QColor& color, qreal dpr, const AlphaAt& alpha_at) {
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float a = std::clamp(alpha_at(x, y), 0.0f, 1.0f);
            const int ai = static_cast<int>(a * 255.0f + 0.5f);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), ai));
        }
    }
    out.setDevicePixelRatio(dpr);
    return out;
}

} // namespace

QImage glow_image(QSize size, qreal radius, const QColor& color, qreal dpr) {
    const QSize logical = size + QSize(2 * glow_reach, 2 * glow_reach);
    const alpha_map shape =
        shape_alpha(logical, QRectF(QPointF(glow_reach, glow_reach), QSizeF(size)), radius, dpr);
    const alpha_map glow = blurred(shape, glow_reach * dpr);
    // The blurred glow under the sharp shape itself.
    return tinted(shape.w, shape.h, color, dpr,
                  [&](int x, int y) { return glow_gain * glow.at(x, y) + shape.at(x, y); });
}

QImage shadow_image(QSize size, qreal radius, const shadow_style& style, qreal dpr) {
    const int reach = shadow_reach(style);
    const QSize logical = size + QSize(2 * reach, 2 * reach);
    const QRectF grown = QRectF(QPointF(reach, reach), QSizeF(size))
                             .adjusted(-style.spread, -style.spread, style.spread, style.spread);
    const alpha_map shadow =
        blurred(shape_alpha(logical, grown, radius + style.spread, dpr), style.width / 2.0 * dpr);
    const float opacity = static_cast<float>(style.color.alphaF());
    return tinted(shadow.w, shadow.h, style.color, dpr,
                  [&](int x, int y) { return opacity * shadow.at(x, y); });
}

} // namespace vk
