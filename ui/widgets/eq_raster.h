// Pixels of the equaliser plot, written straight into an image one column at
// a time: the grid, and a response curve with its fill towards 0 dB. Colours
// are RGB565 and blended as a 16-bit frame buffer blends; the image is 32-bit
// (RGB32) so it is painted without conversion. It holds the plot with a
// one-pixel frame around it: plot pixel (x, y) is image pixel (x + 1, y + 1).
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "model/eq_layout.h"

namespace vk {

// dst blended towards src at opacity `opa` (0 ... 255) with 5-bit alpha, the
// way a 16-bit frame buffer blends.
uint16_t rgb565_blend(uint16_t src, uint16_t dst, uint8_t opa);

// An RGB565 colour as an opaque RGB32 pixel (as color565 gives it), and back.
uint32_t rgb565_pixel(uint16_t c);
uint16_t pixel_rgb565(uint32_t p);

// A plot image for `g` on `background` (black unless given) with the grid:
// the first and last line of each grid solid in `frame`, the others dashed
// (4 on, 5 off) in `inner`.
QImage eq_grid_image(const eq_geometry& g, const std::vector<eq_grid_line>& freq_lines,
                     const std::vector<eq_grid_line>& db_lines, uint16_t frame, uint16_t inner,
                     uint16_t background = 0x0000);

struct eq_curve_style {
    uint16_t color;
    uint8_t fill_opa;
    bool line;
    bool fill;
};

// Draws the curve of `heights` (pixels above the plot bottom, one per column)
// into a plot image made by eq_grid_image, clipped to the plot. Line: a pixel
// per column, a step between columns split half in the previous column and
// half in this one. Fill: every pixel from the curve to the 0 dB row blended
// at the fill opacity. The line is drawn when asked for or when there is no
// fill.
void eq_draw_curve(QImage& image, const eq_geometry& g, const std::vector<int>& heights,
                   eq_curve_style style);

} // namespace vk
