/*
 * Turns the equaliser's values into pixel positions and marker text. Copied grids hold position 0
 * until the place functions run, and those need the plot size from eq_geometry_of first. eq_height
 * is the shared vertical mapping, so dB lines and curves agree. Heights count up from the plot
 * bottom, whereas stored line positions count down from its top.
 */
#include "model/eq_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/utf8_text.h"
#include "model/value_convert.h"

namespace vk {

namespace {

constexpr int label_gap = 4;
constexpr size_t label_bytes = 16;

// A null label becomes an empty one, so the result owns its text and does not depend on the
// caller's table.
std::vector<eq_grid_line> copy(const eq_grid_entry* grid, int count) {
    std::vector<eq_grid_line> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({grid[i].value,
                         utf8_cut(grid[i].label != nullptr ? grid[i].label : "", label_bytes), 0});
    return lines;
}

std::string format(const char* fmt, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

} // namespace

const std::vector<eq_grid_entry>& eq_default_freq_grid() {
    static const std::vector<eq_grid_entry> grid = {
        {14, "Hz"},   {20, "20"},   {30, ""},   {40, ""},       {50, "50"},     {60, ""},
        {70, ""},     {80, ""},     {90, ""},   {100, "100"},   {200, "200"},   {300, ""},
        {400, ""},    {500, "500"}, {600, ""},  {700, ""},      {800, ""},      {900, ""},
        {1000, "1K"}, {2000, "2K"}, {3000, ""}, {4000, ""},     {5000, "5K"},   {6000, ""},
        {7000, ""},   {8000, ""},   {9000, ""}, {10000, "10K"}, {20000, "20K"}, {24000, ""},
    };
    return grid;
}

const std::vector<eq_grid_entry>& eq_default_db_grid() {
    static const std::vector<eq_grid_entry> grid = {
        {-12, "dB"}, {-9, ""},  {-6, "-6"}, {-3, ""},    {0, "0"},
        {3, ""},     {6, "+6"}, {9, ""},    {12, "+12"},
    };
    return grid;
}

std::vector<eq_grid_line> eq_copy_freq_grid(const eq_grid_entry* grid, int count) {
    if (grid == nullptr || count <= 0) {
        const auto& d = eq_default_freq_grid();
        return copy(d.data(), static_cast<int>(d.size()));
    }
    return copy(grid, count);
}

std::vector<eq_grid_line> eq_copy_db_grid(const eq_grid_entry* grid, int count) {
    // Only the two ends are tested, because they span the range that eq_height divides by; equal
    // ends would make it zero.
    const bool usable = grid != nullptr && count >= 2 && std::isfinite(grid[0].value) &&
                        std::isfinite(grid[count - 1].value) &&
                        grid[0].value != grid[count - 1].value;
    if (!usable) {
        const auto& d = eq_default_db_grid();
        return copy(d.data(), static_cast<int>(d.size()));
    }
    return copy(grid, count);
}

eq_geometry eq_geometry_of(int w, int h, int label_w, int label_h, eq_paddings pad, double db_min,
                           double db_max) {
    eq_geometry g;
    g.db_min = db_min;
    g.db_max = db_max;
    g.plot_x = label_w + label_gap + pad.left;
    // Half a label height is kept free above the plot and at its right, a full one below.
    g.plot_y = pad.top + label_h / 2;
    g.plot_w = std::max(0, w - label_h / 2 - pad.right - g.plot_x);
    g.plot_h = std::max(0, h - g.plot_y - label_h - pad.bottom);
    // Comes last, because eq_height reads plot_h and the dB range from g.
    g.zero_y = eq_height(0, g);
    return g;
}

int eq_height(double hundredths, const eq_geometry& g) {
    // With -12 to 12 dB and plot_h 240, 600 hundredths give (6 + 12) * 240 / 24 = 180 rows, and 0
    // gives 120. The clamp keeps huge values inside int.
    const double v = (hundredths / 100 - g.db_min) * g.plot_h / (g.db_max - g.db_min);
    return static_cast<int>(round_half_away(std::clamp(v, -1e9, 1e9)));
}

void eq_place_freq_grid(std::vector<eq_grid_line>& grid, int plot_w) {
    for (size_t i = 0; i < grid.size(); ++i)
        grid[i].pos = eq_freq_x(grid[i].value, plot_w) - (i == 0 ? 1 : 0);
}

void eq_place_db_grid(std::vector<eq_grid_line>& grid, const eq_geometry& g) {
    // In that same plot the +6 line goes to 240 - 180 = 60. A grid of one line takes the first
    // branch, below the plot.
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i == 0)
            grid[i].pos = g.plot_h;
        else if (i + 1 == grid.size())
            grid[i].pos = -1;
        else
            grid[i].pos = g.plot_h - eq_height(grid[i].value * 100, g);
    }
}

std::string eq_tooltip_text(const eq_band& band) {
    // The range is chosen before rounding, so 999.6 reads F:1000; 2500 reads F:2.5k and 12000
    // reads F:12.0k.
    const double f = band.freq;
    std::string text;
    // eq_filter_is_off takes any kind but a high-pass for a low-pass, so bands must be kept away
    // from it.
    if (band.kind != eq_kind_band && eq_filter_is_off(band.kind, f))
        text = "OFF";
    else if (f < 100)
        text = format("F:%.1f", f);
    else if (f < 1000)
        text = "F:" + std::to_string(round_half_away(f));
    else if (f < 10000)
        text = format("F:%.2gk", f / 1000);
    else
        text = format("F:%.1fk", f / 1000);
    if (band.kind == eq_kind_band)
        text += format("\nG:%.1f", band.gain) + format("\nQ:%.2g", band.q);
    return text;
}

} // namespace vk
