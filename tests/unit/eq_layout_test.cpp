// Layout arithmetic of the equaliser graph: the plot, the grid lines, the
// heights of a response and the tooltip texts.
#include <gtest/gtest.h>

#include "model/eq_layout.h"

namespace vk {
namespace {

const eq_grid_line* find_line(const std::vector<eq_grid_line>& grid, double value) {
    for (const eq_grid_line& l : grid)
        if (l.value == value) return &l;
    return nullptr;
}

// A 900 x 300 graph whose "888" measures 36 x 24.
eq_geometry wide_graph() {
    return eq_geometry_of(900, 300, 36, 24, eq_paddings{}, -12, 12);
}

TEST(eq_layout, plot_inside_the_object) {
    const eq_geometry g = wide_graph();
    EXPECT_EQ(g.plot_x, 36 + 4 + 2);
    EXPECT_EQ(g.plot_y, 2 + 12);
    EXPECT_EQ(g.plot_w, 900 - 12 - 2 - 42);
    EXPECT_EQ(g.plot_h, 300 - 14 - 24 - 2);
    EXPECT_EQ(g.zero_y, 130);
    // Too small for a plot: nothing negative.
    const eq_geometry tiny = eq_geometry_of(30, 20, 36, 24, eq_paddings{}, -12, 12);
    EXPECT_EQ(tiny.plot_w, 0);
    EXPECT_EQ(tiny.plot_h, 0);
}

TEST(eq_layout, default_grids) {
    const eq_geometry g = wide_graph();
    auto db = eq_copy_db_grid(nullptr, 0);
    auto freq = eq_copy_freq_grid(nullptr, 0);
    ASSERT_EQ(db.size(), 9u);
    ASSERT_EQ(freq.size(), 30u);
    eq_place_db_grid(db, g);
    eq_place_freq_grid(freq, g.plot_w);

    // 0 dB in the middle of the plot, "+12" on the top line, "dB" on the bottom.
    EXPECT_EQ(find_line(db, 0)->pos, g.plot_h / 2);
    EXPECT_EQ(db.back().label, "+12");
    EXPECT_EQ(db.back().pos, -1);
    EXPECT_EQ(db.front().label, "dB");
    EXPECT_EQ(db.front().pos, g.plot_h);
    EXPECT_EQ(find_line(db, 6)->pos, g.plot_h / 4);
    // Frequencies: the frame lines just outside the plot, 1 kHz at its column.
    EXPECT_EQ(freq.front().pos, -1);
    EXPECT_EQ(freq.back().pos, g.plot_w);
    EXPECT_EQ(find_line(freq, 1000)->pos, eq_freq_x(1000, g.plot_w));
    EXPECT_EQ(find_line(freq, 1000)->label, "1K");
    EXPECT_EQ(find_line(freq, 30)->label, "");
}

TEST(eq_layout, grid_lines_sit_where_the_curve_has_their_value) {
    // An uneven range: the 0 dB line must be where a flat response is drawn.
    const eq_grid_entry table[] = {{-24, "-24"}, {-12, ""}, {0, "0"}, {6, "+6"}};
    auto db = eq_copy_db_grid(table, 4);
    const eq_geometry g = eq_geometry_of(900, 300, 36, 24, eq_paddings{}, -24, 6);
    eq_place_db_grid(db, g);
    EXPECT_EQ(db[2].pos, g.plot_h - g.zero_y);
    EXPECT_EQ(db[2].pos, g.plot_h - eq_height(0, g));
    EXPECT_EQ(db[1].pos, g.plot_h - eq_height(-1200, g));
    EXPECT_LT(db[3].pos, db[2].pos); // higher values higher up
}

TEST(eq_layout, unusable_db_grids_give_the_default) {
    const eq_grid_entry one[] = {{0, "0"}};
    const eq_grid_entry flat[] = {{3, "a"}, {0, "b"}, {3, "c"}};
    EXPECT_EQ(eq_copy_db_grid(one, 1).size(), 9u);
    EXPECT_EQ(eq_copy_db_grid(flat, 3).size(), 9u);
    const eq_grid_entry long_label[] = {{100, "a label of more than sixteen bytes"}};
    EXPECT_EQ(eq_copy_freq_grid(long_label, 1).front().label, "a label of more ");
}

TEST(eq_layout, heights_of_a_response) {
    const eq_geometry g = wide_graph();
    struct height_case {
        double hundredths;
        int height;
    };
    const height_case cases[] = {
        {0, 130},
        {-1200, 0},
        {1200, 260},
        {300, 163},           // 162.5 rounds up
        {-300, 98},           // 97.5 rounds away from 0
        {-32767 * 3, -10519}, // three bands at the floor: far below, never wrapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(eq_height(c.hundredths, g), c.height) << c.hundredths;
}

TEST(eq_layout, tooltip_texts) {
    struct tip_case {
        int kind;
        double freq;
        double gain;
        double q;
        const char* text;
    };
    const tip_case cases[] = {
        {eq_kind_band, 2500, -3.5, 1, "F:2.5k\nG:-3.5\nQ:1"},
        {eq_kind_band, 50, 12, 0.757, "F:50.0\nG:12.0\nQ:0.76"},
        {eq_kind_band, 440, 0, 28.076, "F:440\nG:0.0\nQ:28"},
        {eq_kind_band, 19.7, 1, 1, "F:19.7\nG:1.0\nQ:1"},
        {eq_kind_hpf, 19.6, 0, 1, "OFF"},
        {eq_kind_hpf, 23, 0, 1, "F:23.0"},
        {eq_kind_lpf, 20001, 0, 1, "OFF"},
        {eq_kind_lpf, 16000, 0, 1, "F:16.0k"},
        {eq_kind_lpf, 999.6, 0, 1, "F:1000"},
        {eq_kind_lpf, 1234, 0, 1, "F:1.2k"},
    };
    for (const auto& c : cases) {
        eq_band b;
        b.kind = c.kind;
        b.freq = c.freq;
        b.gain = c.gain;
        b.q = c.q;
        EXPECT_EQ(eq_tooltip_text(b), c.text) << c.freq;
    }
}

} // namespace
} // namespace vk
