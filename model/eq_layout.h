// Layout arithmetic of the equaliser graph: where the plot lies inside the
// object, where the grid lines go, how a response turns into pixel heights,
// and the tooltip text of a held marker.
#pragma once

#include <string>
#include <vector>

#include "model/eq_response.h"

namespace vk {

// A grid value and its label ("" for an unlabelled line).
struct eq_grid_entry {
    double value;
    const char* label;
};

// A grid line as the graph keeps it: label cut to 16 bytes, and its pixel
// position (x from the plot's left, or y from the plot's top).
struct eq_grid_line {
    double value;
    std::string label;
    int pos;
};

// 14 Hz ... 24 kHz, labelled "Hz", "20", "50", "100", ... "20K" (30 lines),
// and -12 ... +12 dB in steps of 3, labelled "dB", "-6", "0", "+6", "+12".
const std::vector<eq_grid_entry>& eq_default_freq_grid();
const std::vector<eq_grid_entry>& eq_default_db_grid();

// Copies a grid, cutting labels to 16 bytes. A null or empty frequency grid
// gives the default; a dB grid also when it has fewer than two lines or
// equal ends (it fixes the dB range).
std::vector<eq_grid_line> eq_copy_freq_grid(const eq_grid_entry* grid, int count);
std::vector<eq_grid_line> eq_copy_db_grid(const eq_grid_entry* grid, int count);

struct eq_paddings {
    int left = 2, top = 2, right = 2, bottom = 2;
};

struct eq_geometry {
    int plot_x = 0, plot_y = 0, plot_w = 0, plot_h = 0;
    int zero_y = 0; // the 0 dB row above the plot bottom
    double db_min = -12, db_max = 12;

    // The row below the last plot row: heights count up from here.
    int bottom() const { return plot_y + plot_h; }
};

// The plot inside an object of w x h whose labels are label_w x label_h
// (the size of "888"); width and height never come out negative.
eq_geometry eq_geometry_of(int w, int h, int label_w, int label_h, eq_paddings pad, double db_min,
                           double db_max);

// Pixel height above the plot bottom of a value in hundredths of a dB.
int eq_height(double hundredths, const eq_geometry& g);
// Heights of a whole response.
template <typename T>
void eq_heights(const std::vector<T>& hundredths, const eq_geometry& g, std::vector<int>& out) {
    out.resize(hundredths.size());
    for (size_t i = 0; i < hundredths.size(); ++i)
        out[i] = eq_height(static_cast<double>(hundredths[i]), g);
}

// Frequency lines: the first one pixel left of its value's column, the others
// at their columns (with the default grid the last one, 24 kHz, falls one
// pixel right of the plot). dB lines: from the bottom up in table order, the
// first one pixel below the plot, the last one pixel above it, the others at
// the height the curve has at their value.
void eq_place_freq_grid(std::vector<eq_grid_line>& grid, int plot_w);
void eq_place_db_grid(std::vector<eq_grid_line>& grid, const eq_geometry& g);

// "OFF" for a filter that is off; otherwise "F:%.1f" below 100 Hz, "F:%d"
// below 1 kHz, "F:%.2gk" below 10 kHz, "F:%.1fk" above; a band adds
// "\nG:%.1f\nQ:%.2g".
std::string eq_tooltip_text(const eq_band& band);

} // namespace vk
