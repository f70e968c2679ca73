#include "ui/widgets/eq_raster.h"

#include <algorithm>
#include <cstdlib>

namespace vk {

namespace {

constexpr uint32_t spread_mask = 0x07E0F81F;
constexpr int dash_on = 4;
constexpr int dash_period = 9; // 4 on, 5 off

uint32_t spread(uint16_t c) {
    return ((static_cast<uint32_t>(c) << 16) | c) & spread_mask;
}

// The plot area of a plot image: plot pixel (x, y) at pixels[(y + 1) * stride + x + 1].
struct plot_pixels {
    uint32_t* pixels;
    int stride;
    int w;
    int h;

    uint32_t& at(int x, int y) const { return pixels[(y + 1) * stride + x + 1]; }

    // Rows a ... b (either order) of column x, clipped to the plot.
    template <typename Fn> void column(int x, int a, int b, Fn fn) const {
        if (x < 0 || x >= w) return;
        const int lo = std::max(std::min(a, b), 0);
        const int hi = std::min(std::max(a, b), h - 1);
        for (int y = lo; y <= hi; ++y)
            fn(at(x, y));
    }
};

plot_pixels pixels_of(QImage& image, const eq_geometry& g) {
    return {reinterpret_cast<uint32_t*>(image.bits()), static_cast<int>(image.bytesPerLine() / 4),
            g.plot_w, g.plot_h};
}

} // namespace

uint16_t rgb565_blend(uint16_t src, uint16_t dst, uint8_t opa) {
    const uint32_t a = (static_cast<uint32_t>(opa) + 4) >> 3;
    const uint32_t d = spread(dst);
    const uint32_t m = (d + (((spread(src) - d) * a) >> 5)) & spread_mask;
    return static_cast<uint16_t>(m | (m >> 16));
}

uint32_t rgb565_pixel(uint16_t c) {
    const uint32_t r5 = (c >> 11) & 0x1F;
    const uint32_t g6 = (c >> 5) & 0x3F;
    const uint32_t b5 = c & 0x1F;
    return 0xFF000000u | ((r5 << 3 | r5 >> 2) << 16) | ((g6 << 2 | g6 >> 4) << 8) |
           (b5 << 3 | b5 >> 2);
}

uint16_t pixel_rgb565(uint32_t p) {
    return static_cast<uint16_t>(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

QImage eq_grid_image(const eq_geometry& g, const std::vector<eq_grid_line>& freq_lines,
                     const std::vector<eq_grid_line>& db_lines, uint16_t frame, uint16_t inner,
                     uint16_t background) {
    if (g.plot_w <= 0 || g.plot_h <= 0) return {};
    QImage image(g.plot_w + 2, g.plot_h + 2, QImage::Format_RGB32);
    image.fill(rgb565_pixel(background));
    auto* pixels = reinterpret_cast<uint32_t*>(image.bits());
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    const int width = image.width();
    const int height = image.height();
    const uint32_t frame_px = rgb565_pixel(frame);
    const uint32_t inner_px = rgb565_pixel(inner);

    // Vertical lines over the plot's rows.
    for (size_t k = 0; k < freq_lines.size(); ++k) {
        const int x = freq_lines[k].pos + 1;
        if (x < 0 || x >= width) continue;
        const bool solid = k == 0 || k + 1 == freq_lines.size();
        for (int i = 0; i < g.plot_h; ++i)
            if (solid || i % dash_period < dash_on)
                pixels[(i + 1) * stride + x] = solid ? frame_px : inner_px;
    }
    // Horizontal lines across the plot; the first and last one pixel wider on each side.
    for (size_t k = 0; k < db_lines.size(); ++k) {
        const int y = db_lines[k].pos + 1;
        if (y < 0 || y >= height) continue;
        const bool solid = k == 0 || k + 1 == db_lines.size();
        const int from = solid ? 0 : 1;
        const int to = solid ? width - 1 : width - 2;
        for (int x = from; x <= to; ++x)
            if (solid || (x - from) % dash_period < dash_on)
                pixels[y * stride + x] = solid ? frame_px : inner_px;
    }
    return image;
}

void eq_draw_curve(QImage& image, const eq_geometry& g, const std::vector<int>& heights,
                   eq_curve_style style) {
    if (image.isNull() || image.format() != QImage::Format_RGB32) return;
    const plot_pixels plot = pixels_of(image, g);
    const int n = std::min(static_cast<int>(heights.size()), g.plot_w);
    const int zero_row = g.plot_h - g.zero_y;
    const bool line = style.line || !style.fill;
    const uint32_t line_px = rgb565_pixel(style.color);
    const auto set = [&](uint32_t& p) { p = line_px; };
    // A fill passes over few colours (black, the grid); the last blend is kept.
    uint32_t blended_from = 0; // no pixel of the image: all are opaque
    uint32_t blended_to = 0;
    const auto blend = [&](uint32_t& p) {
        if (p != blended_from) {
            blended_from = p;
            blended_to = rgb565_pixel(rgb565_blend(style.color, pixel_rgb565(p), style.fill_opa));
        }
        p = blended_to;
    };
    int prev = 0;
    for (int i = 0; i < n; ++i) {
        const int y = g.plot_h - heights[i];
        if (line) {
            const int d = std::abs(y - prev);
            if (i == 0 || d <= 1) {
                plot.column(i, y, y, set);
            } else {
                // The step: floor(d / 2) pixels on from the previous point in
                // the previous column, the rest in this column down to y.
                const int dir = y > prev ? 1 : -1;
                const int first = d / 2;
                if (first > 0) plot.column(i - 1, prev + dir, prev + dir * first, set);
                plot.column(i, y - dir * (d - first - 1), y, set);
            }
        }
        if (style.fill) plot.column(i, y, zero_row, blend);
        prev = y;
    }
}

} // namespace vk
