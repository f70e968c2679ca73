// Pixels of the equaliser plot: the 16-bit blend, the grid and the curve
// pass, on small plots drawn out as text.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/base/colors.h"
#include "ui/widgets/eq_raster.h"

namespace vk {
namespace {

// Checks the plot's drawing from the bottom up: single colours, then the blend against a slower
// reference, then whole images compared as text. An image is two pixels wider and higher than its
// plot, for a border of one pixel all round, so plot column i is character i + 1 and height h in a
// plot of height H is row H + 1 - h. eq_grid_image() has to come first, because eq_draw_curve()
// paints onto the image it returns.
constexpr uint16_t line = 0xF800;
constexpr uint16_t frame = 0x738E;
constexpr uint16_t inner = 0x4A49;

// Per channel: dst + floor((src - dst) * a / 32) with a = (opa + 4) / 8.
uint16_t blend_reference(uint16_t src, uint16_t dst, uint8_t opa) {
    // Turns opacity into 32nds: 102 gives 106 >> 3 = 13, 255 gives 32 and so exactly the source, 0
    // leaves the destination.
    const int a = (opa + 4) >> 3;
    uint16_t out = 0;
    for (const auto& [shift, bits] : {std::pair{11, 5}, std::pair{5, 6}, std::pair{0, 5}}) {
        const int mask = (1 << bits) - 1;
        const int s = (src >> shift) & mask;
        const int d = (dst >> shift) & mask;
        const int diff = (s - d) * a;
        // Integer division rounds towards zero, so negative differences need their own branch to
        // round down: -13 becomes -(44 / 32) = -1, where plain division would give 0.
        const int r = d + (diff >= 0 ? diff / 32 : -((-diff + 31) / 32));
        out = static_cast<uint16_t>(out | ((r & mask) << shift));
    }
    return out;
}

TEST(eq_raster, pixels_hold_rgb565_colours_exactly) {
    // The counter is wider than the colour, since a 16-bit one would wrap to 0 and never end the
    // loop.
    for (uint32_t c = 0; c < 0x10000; ++c) {
        const auto rgb = static_cast<uint16_t>(c);
        ASSERT_EQ(rgb565_pixel(rgb), color565(rgb).rgba()) << c;
        ASSERT_EQ(pixel_rgb565(rgb565_pixel(rgb)), rgb) << c;
    }
}

TEST(eq_raster, blend_matches_the_per_channel_formula) {
    // 403 / 32 is cut to 12, and 12 in the red field is 0x6000.
    EXPECT_EQ(rgb565_blend(0xF800, 0x0000, 102), 0x6000); // red 31 * 13 / 32
    EXPECT_EQ(rgb565_blend(0x1234, 0x1234, 102), 0x1234);
    EXPECT_EQ(rgb565_blend(0xABCD, 0x0000, 255), 0xABCD);
    EXPECT_EQ(rgb565_blend(0xABCD, 0x5678, 0), 0x5678);
    // A fixed seed makes each run test the same colours, so a failure can be repeated.
    uint32_t seed = 1;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const auto src = static_cast<uint16_t>(seed >> 8);
        seed = seed * 1103515245u + 12345u;
        const auto dst = static_cast<uint16_t>(seed >> 8);
        // Taken from the top 8 bits, which dst, made of bits 8 to 23, does not use.
        const auto opa = static_cast<uint8_t>(seed >> 24);
        ASSERT_EQ(rgb565_blend(src, dst, opa), blend_reference(src, dst, opa))
            << src << " " << dst << " " << int(opa);
    }
}

// Sets only the size and the 0 dB height; the pictures count from the image's own corner, so the
// plot's place in a widget does not matter.
eq_geometry plot(int w, int h, int zero_y) {
    eq_geometry g;
    g.plot_w = w;
    g.plot_h = h;
    g.zero_y = zero_y;
    return g;
}

// The image as text, one string per row, frame included; `legend` names the
// colours, anything else is '?'.
std::vector<std::string> picture(const QImage& image,
                                 const std::vector<std::pair<uint16_t, char>>& legend) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        // Reading whole words relies on an image format of 32 bits per pixel.
        const auto* px = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char c = '?';
            for (const auto& [color, ch] : legend)
                if (px[x] == rgb565_pixel(color)) c = ch;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(eq_raster, grid_frame_solid_inner_lines_dashed) {
    const eq_geometry g = plot(12, 10, 5);
    // Column 3 is inside the plot and dashed; -1 and 12 lie just outside its columns 0 to 11 and
    // form the left and right frame.
    const std::vector<eq_grid_line> freq = {{14, "", -1}, {100, "", 3}, {24000, "", 12}};
    // These positions count down from the top, unlike curve heights: 5 is image row 6, while -1
    // and 10 are the top and bottom frame.
    const std::vector<eq_grid_line> db = {{-12, "", 10}, {0, "", 5}, {12, "", -1}};
    const QImage image = eq_grid_image(g, freq, db, frame, inner);
    const std::vector<std::string> want = {
        "FFFFFFFFFFFFFF", //
        "F...i........F", // the vertical dash: 4 on ...
        "F...i........F", //
        "F...i........F", //
        "F...i........F", //
        "F............F", // ... 5 off
        "Fiiii.....iiiF", // 0 dB: dashed from the plot's left edge
        "F............F", //
        "F............F", //
        "F............F", //
        "F...i........F", // on again
        "FFFFFFFFFFFFFF", //
    };
    EXPECT_EQ(picture(image, {{0, '.'}, {frame, 'F'}, {inner, 'i'}}), want);
}

TEST(eq_raster, curve_steps_split_between_columns_and_fill_to_zero) {
    const eq_geometry g = plot(6, 8, 4);
    // Column 3 at height 8 is image row 1, column 4 at height 1 is row 8: of the step between them
    // column 3 takes rows 1 to 4 and column 4 rows 5 to 8.
    const std::vector<int> heights = {4, 4, 5, 8, 1, 3};
    // With no grid lines the fill lies on black everywhere, so one colour is enough to recognise
    // it.
    const uint16_t fill = rgb565_blend(line, 0, 102);
    const std::vector<std::pair<uint16_t, char>> legend = {{0, '.'}, {line, '#'}, {fill, '+'}};
    struct curve_case {
        bool line;
        bool fill;
        std::vector<std::string> want;
    };
    // The fill runs from each column's own height to the 0 dB row, both included, and takes no
    // part in the steps; where both are drawn, the line stays on top.
    const curve_case cases[] = {
        {true,
         false,
         {"........", "....#...", "....#...", "...##...", "...##...", ".##..#..", ".....##.",
          ".....#..", ".....#..", "........"}},
        {true,
         true,
         {"........", "....#...", "....#...", "...##...", "...##...", ".##++#+.", ".....##.",
          ".....#..", ".....#..", "........"}},
        // Fill alone: no line.
        {false,
         true,
         {"........", "....+...", "....+...", "....+...", "...++...", ".++++++.", ".....++.",
          ".....+..", ".....+..", "........"}},
    };
    for (const auto& c : cases) {
        // A new image for each case, as the curve is painted in place. Given no grid lines the
        // border stays black, so it reads as '.' too.
        QImage image = eq_grid_image(g, {}, {}, frame, inner);
        eq_draw_curve(image, g, heights, {line, 102, c.line, c.fill});
        EXPECT_EQ(picture(image, legend), c.want) << c.line << c.fill;
    }
}

TEST(eq_raster, curves_far_outside_the_plot_are_clipped) {
    const eq_geometry g = plot(3, 6, 3);
    const uint16_t fill = rgb565_blend(line, 0, 102);
    QImage image = eq_grid_image(g, {}, {}, frame, inner);
    // A plunge of thousands of pixels: the step from column 0 fills it, the
    // frame stays untouched.
    eq_draw_curve(image, g, {100, -5000, -5000}, {line, 102, true, true});
    // The step's middle is at height -2450, so column 0 takes all six visible rows. The other two
    // columns have their line far below and show only the fill, from 0 dB at row 4 down to the
    // last row.
    const std::vector<std::string> want = {
        ".....", ".#...", ".#...", ".#...", ".#++.", ".#++.", ".#++.", ".....",
    };
    EXPECT_EQ(picture(image, {{0, '.'}, {line, '#'}, {fill, '+'}}), want);
}

} // namespace
} // namespace vk
