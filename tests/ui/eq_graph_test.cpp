// The equaliser graph on the offscreen platform: what it draws where, the
// 100 ms batching of changes, and markers pressed and dragged with real
// mouse events through the window.
#include <QSignalSpy>
#include <algorithm>
#include <cmath>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/palette.h"
#include "ui/widgets/eq_graph.h"
#include "widget_test_support.h"

namespace vk {
namespace {

// Drives one 900 by 300 graph, made anew for each test, and compares what it computes, draws and
// signals. Changing a band only leaves a recomputation pending, so tests that read the curve call
// flush() first or wait until nothing is pending; markers and tooltips can be used without that.
// Heights count up from the plot's bottom edge while widget rows count down, so height h is looked
// up at row geo().bottom() - h. The list of changed bands fills from set-up on, and a test that
// counts the signals of one drag clears it first.
class eq_graph_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        g = new eq_graph(surface.get());
        box(g).size(900, 300);
        g->move(20, 20);
        g->show();
        test::settle();
        QObject::connect(g, &eq_graph::band_changed, [this](eq_band* b) { changed.push_back(b); });
    }

    // The set of bands the channel pages start with.
    void add_page_bands() {
        // The high-pass goes in first, which decides who is held where markers overlap. band(i)
        // counts only the bands of the loop below, not the two filters, so band(2) is the one at
        // 1000 Hz and +9 dB.
        g->add_hpf(23, 8);
        g->add_lpf(16000, 9);
        // Evenly spaced on a logarithmic axis: each frequency is about 4.472 times the one before.
        const double freqs[] = {50, 223.607, 1000, 4472.136};
        const double gains[] = {3, -6, 9, -4.5};
        for (int i = 0; i < 4; ++i)
            g->add_band(freqs[i], gains[i], 1);
        // Leaves nothing pending, so that a test counting passes or watching recompute_pending()
        // starts from a settled curve.
        g->flush();
    }

    const eq_geometry& geo() const { return g->plot_geometry(); }
    int lh() const { return g->label_size().height(); }
    // zero_y is a height above the bottom edge; this turns it into a widget row.
    int zero_row() const { return geo().bottom() - geo().zero_y; }
    // Counted from the plot's left edge: add plot_x to get a widget x.
    int column_of(double hz) const { return eq_freq_x(hz, geo().plot_w); }
    QColor pixel(const QImage& img, QPoint p) const { return QColor(img.pixel(p)); }

    eq_graph* g = nullptr;
    std::vector<eq_band*> changed;
};

TEST_F(eq_graph_test, a_lone_high_pass_at_19_6_hz_is_a_flat_line_with_its_marker) {
    g->add_hpf(19.6, 8);
    g->flush();
    ASSERT_EQ(static_cast<int>(g->sum_heights().size()), geo().plot_w);
    // 19.6 Hz is the off end of the high-pass, so not even the lowest columns may bend away from 0
    // dB.
    for (int h : g->sum_heights())
        ASSERT_EQ(h, geo().zero_y);
    EXPECT_EQ(zero_row(), geo().plot_y + geo().plot_h / 2); // 0 dB in the middle

    const QImage img = test::rendered(g);
    const QPoint m = g->marker_center(g->hpf());
    // A filter has no gain to show, so its marker sits on the 0 dB row.
    EXPECT_EQ(m, QPoint(geo().plot_x + column_of(19.6), zero_row()));
    // Inside the circle, below its "H".
    EXPECT_EQ(pixel(img, m + QPoint(0, lh() * 3 / 4)), color565(eq_graph::hpf_color));
    const QColor red = color565(palette::red);
    // Starts just past the marker, which reaches lh() to each side of its centre. Looking at the
    // rows above and below as well proves the line to be exactly one pixel thick.
    for (int x = m.x() + lh() + 2; x < geo().plot_x + geo().plot_w; ++x) {
        ASSERT_EQ(pixel(img, {x, zero_row()}), red) << x;
        ASSERT_NE(pixel(img, {x, zero_row() - 1}), red) << x;
        ASSERT_NE(pixel(img, {x, zero_row() + 1}), red) << x;
    }
    // The frame of the grid just outside the plot.
    const QColor frame = color565(eq_graph::grid_frame_color);
    // bottom() and plot_x + plot_w are the first row and column past the plot, so the frame lies
    // on them, while at the top and left it lies one pixel before plot_y and plot_x.
    EXPECT_EQ(pixel(img, {geo().plot_x + 200, geo().plot_y - 1}), frame);
    EXPECT_EQ(pixel(img, {geo().plot_x + 200, geo().bottom()}), frame);
    EXPECT_EQ(pixel(img, {geo().plot_x - 1, geo().plot_y + 10}), frame);
    EXPECT_EQ(pixel(img, {geo().plot_x + geo().plot_w, geo().plot_y + 10}), frame);
}

TEST_F(eq_graph_test, the_curve_is_drawn_at_the_summed_heights) {
    add_page_bands();
    const QImage img = test::rendered(g);
    const QColor red = color565(palette::red);
    // What the fill may lie on: black, or either of the two grid colours, since the grid is drawn
    // beneath it.
    const uint16_t under[] = {0x0000, eq_graph::grid_inner_color, eq_graph::grid_frame_color};
    int checked = 0;
    for (int i = 0; i < geo().plot_w; ++i) {
        bool near_marker = false;
        // Markers cover the curve, so columns within a marker's half-width, and one pixel more,
        // are left out.
        for (const eq_band* b : g->response().all_bands())
            near_marker |= std::abs(g->marker_center(b).x() - (geo().plot_x + i)) <= lh() + 1;
        if (near_marker) continue;
        const auto& heights = g->sum_heights();
        const int h = heights[static_cast<size_t>(i)];
        if (h < 0 || h >= geo().plot_h) continue;
        // Where the curve steps by more than a pixel the step fills the column.
        if (i == 0 || i + 1 == geo().plot_w || std::abs(heights[i - 1] - h) > 1 ||
            std::abs(heights[i + 1] - h) > 1)
            continue;
        const int y = geo().bottom() - h;
        ASSERT_EQ(pixel(img, {geo().plot_x + i, y}), red) << "column " << i;
        // Between the curve and 0 dB: the curve colour at 40 % over black or the grid.
        if (std::abs(y - zero_row()) >= 4) {
            // Half-way between curve and 0 dB; the distance of at least 4 keeps this pixel off
            // both rows.
            const int mid = (y + zero_row()) / 2;
            const QColor c = pixel(img, {geo().plot_x + i, mid});
            bool blended = false;
            // An opacity of 102 out of 255 is the 40 %.
            for (uint16_t u : under)
                blended |= c == color565(rgb565_blend(palette::red, u, 102));
            ASSERT_TRUE(blended) << "column " << i;
            ++checked;
        }
    }
    // The loop skips many columns, and this keeps the test from passing because it compared next
    // to nothing.
    EXPECT_GT(checked, 100);
}

TEST_F(eq_graph_test, changes_within_100_ms_cost_one_recomputation) {
    add_page_bands();
    // Baselines, because the flush in add_page_bands() has already been counted.
    const uint64_t passes = g->response().passes();
    const uint64_t computed = g->response().band_computations();
    EXPECT_FALSE(eq_band_set_freq(g->band(2), 1000.004)); // same hundredths
    EXPECT_FALSE(g->recompute_pending());

    eq_band_set_gain(g->band(2), 12);
    eq_band_set_freq(g->band(2), 1200);
    EXPECT_TRUE(g->recompute_pending());
    // Two setters have run, yet the sum is still the old one.
    EXPECT_EQ(g->response().passes(), passes);
    // Runs the event loop until the batch is due; the long limit only leaves room for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!g->recompute_pending(), 5000);
    EXPECT_EQ(g->response().passes(), passes + 1);
    EXPECT_EQ(g->response().band_computations(), computed + 1); // only the band that changed
    // The peak has moved with the band: the curve at 1200 Hz now stands above a point 60 columns
    // left of 1 kHz.
    EXPECT_GT(g->sum_heights()[static_cast<size_t>(column_of(1200))],
              g->sum_heights()[static_cast<size_t>(column_of(1000) - 60)]);
}

TEST_F(eq_graph_test, a_press_holds_the_first_marker_under_the_finger) {
    g->add_hpf(50, 8);
    g->add_lpf(16000, 9);
    g->add_band(50, 0, 1); // under the high-pass marker
    g->add_band(1000, 6, 1);
    g->flush();
    const QPoint band2 = g->marker_center(g->band(1));
    struct press_case {
        const char* what;
        QPoint at;
        eq_band* held;
    };
    // Markers are hit as squares reaching lh() from the centre, edge included: an offset of lh()
    // still holds the band, lh() + 1 holds nothing. Where the high-pass and band 1 share a centre,
    // the high-pass wins.
    const press_case cases[] = {
        {"the overlap of the high-pass and band 1", g->marker_center(g->band(0)), g->hpf()},
        {"band 2's centre", band2, g->band(1)},
        {"the corner of band 2's square", band2 + QPoint(lh(), -lh()), g->band(1)},
        {"just outside it", band2 + QPoint(lh() + 1, 0), nullptr},
        {"empty plot", QPoint(geo().plot_x + 400, geo().plot_y + 5), nullptr},
    };
    for (const auto& c : cases) {
        test::press(g, c.at);
        EXPECT_EQ(g->held(), c.held) << c.what;
        test::release(g, c.at);
        EXPECT_EQ(g->held(), nullptr) << c.what;
    }
    // Pressing and releasing without a move changes no band, so nothing is signalled.
    EXPECT_TRUE(changed.empty());
}

TEST_F(eq_graph_test, drags_follow_the_finger_within_each_kind_of_limit) {
    add_page_bands();
    // The targets lie outside the plot on purpose, so that the limits and not the pointer decide
    // the result.
    const int right = geo().plot_x + geo().plot_w + 40;
    const int left = geo().plot_x - 30;
    const int above = geo().plot_y - 30;
    const int below = geo().bottom() + 30;
    const auto& columns = g->response().columns();
    const int mid_y = geo().bottom() - 200;
    struct drag_case {
        const char* what;
        eq_band* band;
        QPoint to;
        double freq;
        double gain;
    };
    // A band takes the frequency of the column under the finger and a gain from -12 to 12 dB
    // across the plot's height; in a plot 250 rows high, 200 rows up would give -12 + 24 * 200 /
    // 250 = 7.2 dB. Bands stop at 19.7 and 20000 Hz. Each filter can go one step further at one
    // end, to 20001 or 19.6 Hz, which means off, and ignores the vertical movement.
    const drag_case cases[] = {
        {"band into the plot",
         g->band(2),
         {geo().plot_x + 300, mid_y},
         columns[300].freq,
         -12 + 24.0 * 200 / geo().plot_h},
        {"band past the top right", g->band(2), {right, above}, 20000, 12},
        {"band past the bottom left", g->band(2), {left, below}, 19.7, -12},
        {"low-pass to the right end: off", g->lpf(), {right, above}, 20001, 0},
        {"low-pass to the left end", g->lpf(), {left, below}, 19.7, 0},
        {"high-pass to the left end: off", g->hpf(), {left, mid_y}, 19.6, 0},
        {"high-pass to the right end", g->hpf(), {right, mid_y}, 20000, 0},
    };
    for (const auto& c : cases) {
        changed.clear();
        // Read anew for each case, since a band starts where the case before has left it.
        const QPoint from = g->marker_center(c.band);
        test::press(g, from);
        ASSERT_EQ(g->held(), c.band) << c.what;
        test::move_to(g, c.to);
        test::move_to(g, c.to); // the same place again reports nothing
        test::release(g, c.to);
        EXPECT_NEAR(eq_band_freq(c.band), c.freq, 1e-9) << c.what;
        EXPECT_NEAR(eq_band_gain(c.band), c.gain, 1e-9) << c.what;
        EXPECT_EQ(changed, std::vector<eq_band*>{c.band}) << c.what;
        EXPECT_EQ(g->held(), nullptr);
    }
    // The filters dragged to their off ends stay flat once recomputed.
    test::drag(g, g->marker_center(g->lpf()), {QPoint(right, mid_y)});
    // Both filters are now at the right end, on the same row; the press must still take the
    // high-pass, as the earlier marker.
    test::drag(g, g->marker_center(g->hpf()), {QPoint(left, mid_y)});
    // The drags only changed the settings; without this the responses would still be those of the
    // old frequencies.
    g->flush();
    for (const eq_band* b : {g->hpf(), g->lpf()})
        for (int16_t v : b->response)
            ASSERT_EQ(v, 0);
}

TEST_F(eq_graph_test, the_tooltip_names_the_held_band) {
    struct tip_case {
        int kind;
        double freq;
        double gain;
        const char* text;
    };
    // Gains show one decimal, and frequencies from 1 kHz are given in k with one decimal. The
    // low-pass shows its frequency alone, and a filter at its off end shows no numbers.
    const tip_case cases[] = {
        {eq_kind_band, 2500, 3, "F:2.5k\nG:3.0\nQ:1"},
        {eq_kind_band, 50, -4.5, "F:50.0\nG:-4.5\nQ:1"},
        {eq_kind_band, 440, 0, "F:440\nG:0.0\nQ:1"},
        {eq_kind_hpf, 19.6, 0, "OFF"},
        {eq_kind_lpf, 12000, 0, "F:12.0k"},
    };
    for (const auto& c : cases) {
        // As a later sibling it lies over the fixture's own graph, so a press sent through the
        // window reaches this one.
        auto* graph = new eq_graph(surface.get());
        box(graph).size(900, 300);
        graph->show();
        test::settle();
        if (c.kind == eq_kind_band) graph->add_band(c.freq, c.gain, 1);
        if (c.kind == eq_kind_hpf) graph->add_hpf(c.freq, 8);
        if (c.kind == eq_kind_lpf) graph->add_lpf(c.freq, 9);
        // The graph is new and holds a single band, so the first is the one under test.
        eq_band* b = graph->response().all_bands().front();
        const QPoint m = graph->marker_center(b);
        test::press(graph, m);
        EXPECT_EQ(graph->tooltip_text().toStdString(), c.text);
        test::release(graph, m);
        EXPECT_TRUE(graph->tooltip_text().isEmpty());
        EXPECT_TRUE(graph->tooltip_rect().isEmpty());
        delete graph;
    }
}

TEST_F(eq_graph_test, the_tooltip_keeps_inside_the_plot) {
    struct place_case {
        const char* what;
        double freq;
        double gain;
        bool left;
        bool up;
    };
    const place_case cases[] = {
        {"middle", 1000, 0, false, false},
        {"near the right edge", 18000, 0, true, false},
        {"near the bottom", 1000, -11, false, true},
        {"bottom right", 18000, -11, true, true},
    };
    // The bands of earlier cases stay on the graph. Their markers are far enough apart for each
    // press to find the new one.
    for (const auto& c : cases) {
        g->add_band(c.freq, c.gain, 1);
        eq_band* b = g->band(g->band_count() - 1);
        const QPoint m = g->marker_center(b);
        test::press(g, m);
        ASSERT_EQ(g->held(), b) << c.what;
        const QRect r = g->tooltip_rect();
        EXPECT_EQ(r.height(), 3 * lh()) << c.what;
        EXPECT_GE(r.width(), eq_graph::tooltip_width) << c.what;
        const int circle_left = m.x() - lh();
        // Normally the tip starts lh() / 2 left of the marker's centre; when flipped it ends clear
        // of the circle. With lh() = 16 and the centre at x, that is x - 8, or x - 26 - width.
        EXPECT_EQ(r.left(),
                  c.left ? circle_left - (lh() / 2 + 2) - r.width() : circle_left + lh() / 2)
            << c.what;
        // The two halves cancel, leaving the marker's centre row. Flipped up with lh() = 16, the
        // tip starts 49 rows above the centre and its last row is 2 above it.
        const int top = m.y() - lh() / 2 + lh() / 2;
        EXPECT_EQ(r.top(), c.up ? top - 3 * lh() - 1 : top) << c.what;
        EXPECT_LE(r.right(), geo().plot_x + geo().plot_w) << c.what;
        EXPECT_LE(r.bottom(), geo().bottom()) << c.what;
        test::release(g, m);
    }
}

TEST_F(eq_graph_test, the_tooltip_widens_for_its_widest_line) {
    QFont big = g->font();
    big.setPixelSize(24);
    g->setFont(big);
    g->add_band(12345, -11.5, 0.76);
    const QPoint m = g->marker_center(g->band(0));
    test::press(g, m);
    ASSERT_EQ(g->tooltip_text().toStdString(), "F:12.3k\nG:-11.5\nQ:0.76");
    // Must be the graph's own font, or the measured widths would not be those of the drawn lines.
    const QFontMetrics fm(big);
    for (const QString& line : g->tooltip_text().split('\n'))
        EXPECT_GE(g->tooltip_rect().width(), fm.horizontalAdvance(line) + 8) << line.toStdString();
    test::release(g, m);
}

TEST_F(eq_graph_test, a_held_band_shows_its_own_curve_until_released) {
    g->add_band(1000, 9, 1); // alone, so its own curve is the summed one
    g->flush();
    eq_band* b = g->band(0);
    // 350 Hz is well to the left of the marker at 1 kHz, and the tooltip opens to the right, so
    // neither covers this pixel.
    const int col = column_of(350);
    const int y = geo().bottom() - eq_height(b->response[static_cast<size_t>(col)], geo());
    const QPoint at(geo().plot_x + col, y);
    const QColor own = color565(eq_graph::held_curve_color);
    const QColor red = color565(palette::red);
    EXPECT_EQ(pixel(test::rendered(g), at), red);
    test::press(g, g->marker_center(b));
    QImage img = test::rendered(g);
    // Both curves have the same heights here, so the colour shows that the held band's curve is
    // painted over the summed one.
    EXPECT_EQ(pixel(img, at), own);
    // The held marker turns green (above its label; the tooltip covers its lower half).
    const QColor marker = pixel(img, g->marker_center(b) - QPoint(0, lh() * 3 / 4));
    EXPECT_GT(marker.green(), 2 * marker.red());
    EXPECT_GT(marker.green(), 2 * marker.blue());
    test::release(g, g->marker_center(b));
    EXPECT_EQ(pixel(test::rendered(g), at), red);
}

TEST_F(eq_graph_test, a_new_size_recomputes_at_once) {
    add_page_bands();
    box(g).size(600, 200);
    test::settle();
    EXPECT_EQ(g->response().width(), geo().plot_w);
    EXPECT_EQ(static_cast<int>(g->sum_heights().size()), geo().plot_w);
    EXPECT_FALSE(g->recompute_pending());
    // The band at 1 kHz (+9 dB) peaks at its new column.
    const auto& h = g->sum_heights();
    // Heights are whole pixels, so the top can be several columns wide and max_element returns the
    // leftmost; the neighbouring bands also pull on it. Hence the tolerance of 2.
    const auto peak = std::max_element(h.begin(), h.end()) - h.begin();
    EXPECT_NEAR(peak, column_of(1000), 2);
}

} // namespace
} // namespace vk
