// The dynamics curve widgets on the offscreen platform: where the transfer
// curve and the gate envelope lie with their defaults, their handles dragged
// with real mouse events through the window (clamps, value_changed), and the
// disabled look and deafness.
#include <QSignalSpy>
#include <cmath>

#include "layout_check.h"
#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/palette.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/gate_graph.h"
#include "widget_test_support.h"

namespace vk {
namespace {

template <class Graph> Graph* place(QWidget* surface, QSize size) {
    auto* g = new Graph(surface);
    box(g).size(size.width(), size.height());
    g->move(100, 100);
    g->show();
    test::settle();
    return g;
}

// The x value `x_units` lies at, in pixels from the plot's left.
double x_of(const dyn_graph* g, double v) {
    return (v - g->x_min()) / (g->x_max() - g->x_min()) * g->plot().width();
}
double y_of(const dyn_graph* g, double v) {
    return (v - g->y_min()) / (g->y_max() - g->y_min()) * g->plot().height();
}
// The x value of a widget column.
double value_at(const dyn_graph* g, int x) {
    return g->x_min() + (x - g->plot().x()) * (g->x_max() - g->x_min()) / g->plot().width();
}

class comp_graph_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        g = place<comp_graph>(surface.get(), {420, 360});
    }
    comp_graph* g = nullptr;
};

TEST_F(comp_graph_test, defaults_put_the_knee_at_minus_20_and_end_at_0_for_input_20) {
    const QRect plot = g->plot();
    EXPECT_EQ(plot.width(), plot.height()); // square
    EXPECT_DOUBLE_EQ(g->threshold(), -20);
    EXPECT_DOUBLE_EQ(g->ratio(), 2);
    const int b = g->plot_bottom();
    EXPECT_EQ(g->knee(), QPoint(plot.x() + static_cast<int>(std::lround(x_of(g, -20))),
                                b - static_cast<int>(std::lround(y_of(g, -20)))));
    EXPECT_EQ(g->ratio_handle(),
              QPoint(plot.x() + plot.width(), b - static_cast<int>(std::lround(y_of(g, 0)))));
    EXPECT_EQ(g->points().front(), QPoint(plot.x(), b)); // on the unity line at -80
}

TEST_F(comp_graph_test, ratio_handle_drags_give_the_clamped_slope) {
    const QPoint knee = g->knee();
    const QRect plot = g->plot();
    const struct {
        const char* name;
        QPoint to;
        double ratio;
    } cases[] = {
        {"below the knee: unchanged", {plot.right(), knee.y() + 20}, 2},
        {"level with the knee: unchanged", {plot.right(), knee.y()}, 2},
        {"flat to the right, just above the knee", {plot.right() + 50, knee.y() - 1}, 20},
        {"straight up past the top", {plot.right(), plot.top() - 40}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->set_ratio(2);
        QSignalSpy changed(g, &dyn_graph::value_changed);
        test::drag(g, g->ratio_handle(), {c.to});
        EXPECT_DOUBLE_EQ(g->ratio(), c.ratio);
        EXPECT_EQ(changed.count(), 1); // one move, also when nothing changed
        EXPECT_EQ(g->drag_mode(), 0);
    }
}

// At the ends of the axis the knee's marker lies on the corner labels' side
// and, from about +7 dB on, where the ratio handle is: the labels keep clear
// of the markers, and the two markers of each other, so both can be grabbed.
TEST_F(comp_graph_test, markers_cover_no_label_and_each_other_at_every_threshold) {
    for (const double threshold : {-80.0, -20.0, 8.0, 15.0, 20.0}) {
        SCOPED_TRACE(threshold);
        g->set_threshold(threshold);
        g->set_ratio(2);
        test::settle();
        const std::vector<std::string> overlaps = test::layout_overlaps(g->window());
        EXPECT_TRUE(overlaps.empty()) << overlaps.front();
        const struct {
            QPoint at;
            int mode;
        } grabs[] = {{g->knee_marker(), comp_graph::mode_threshold},
                     {g->ratio_marker(), comp_graph::mode_ratio}};
        for (const auto& grab : grabs) {
            test::press(g, grab.at);
            EXPECT_EQ(g->drag_mode(), grab.mode);
            test::release(g, grab.at);
        }
    }
}

TEST_F(comp_graph_test, knee_dragged_sideways_sets_the_threshold_within_the_axis) {
    const QRect plot = g->plot();
    const int to_x = plot.x() + static_cast<int>(std::lround(x_of(g, -50)));
    test::drag(g, g->knee(), {{to_x, g->knee().y() + 30}});
    EXPECT_NEAR(g->threshold(), -50, 0.5);
    test::drag(g, g->knee(), {{plot.right() + 100, plot.top()}});
    EXPECT_DOUBLE_EQ(g->threshold(), g->x_max());
    test::drag(g, g->knee(), {{-60, plot.top()}});
    EXPECT_DOUBLE_EQ(g->threshold(), g->x_min());
}

TEST_F(comp_graph_test, a_disabled_graph_ignores_presses_and_draws_dim) {
    const struct {
        bool enabled;
        uint8_t fill_opa;
        uint16_t rim;
        bool line;
    } cases[] = {{true, dyn_graph::fill_opa, palette::orange, true},
                 {false, dyn_graph::disabled_fill_opa, palette::grey, false}};
    const QColor ind = color565(g->indicator_color());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        g->set_enabled(c.enabled);
        test::settle();
        const QImage img = test::rendered(g);
        // The flat part of the curve, halfway between its start and the knee.
        const QPoint p0 = g->points().front();
        const int x = (p0.x() + g->knee().x()) / 2;
        const int y = g->plot_bottom() -
                      static_cast<int>(std::lround(y_of(g, value_at(g, x)))); // on the unity line
        int line_rows = 0;
        for (int dy = -1; dy <= 1; ++dy)
            line_rows += QColor(img.pixel(x, y + dy)) == ind ? 1 : 0;
        EXPECT_EQ(line_rows > 0, c.line);
        // Shading well below the curve, away from grid lines: the colour over black.
        const QColor shade(img.pixel(x + 1, (y + g->plot_bottom()) / 2 + 1));
        EXPECT_NEAR(shade.red(), ind.red() * c.fill_opa / 255, 3);
        EXPECT_NEAR(shade.green(), ind.green() * c.fill_opa / 255, 3);
        // The marker's rim, left of the knee.
        const int half = g->label_size().height() / 2;
        const QColor rim(img.pixel(g->knee().x() - half, g->knee().y()));
        const QColor want = color565(c.rim);
        EXPECT_NEAR(rim.red(), want.red(), 60);
        EXPECT_NEAR(rim.green(), want.green(), 60);
        EXPECT_NEAR(rim.blue(), want.blue(), 60);
    }
    QSignalSpy changed(g, &dyn_graph::value_changed);
    test::drag(g, g->knee(), {g->knee() + QPoint(-60, 0)});
    test::drag(g, g->ratio_handle(), {g->knee() + QPoint(0, -60)});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_DOUBLE_EQ(g->threshold(), -20);
    EXPECT_DOUBLE_EQ(g->ratio(), 2);
}

class gate_graph_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        // The widget's own size.
        g = place<gate_graph>(surface.get(), {dyn_graph::default_width, dyn_graph::default_height});
    }
    // One pixel's worth of time units.
    double pixel_units() const { return (g->x_max() - g->x_min()) / g->plot().width(); }
    gate_graph* g = nullptr;
};

TEST_F(gate_graph_test, default_envelope_rises_to_minus_40_at_800_holds_to_1800_falls_at_3300) {
    EXPECT_EQ(g->x_grid().size(), g->y_grid().size());
    EXPECT_DOUBLE_EQ(g->x_max(), 5000);
    EXPECT_EQ(g->x_grid()[1].value, 833);
    const QRect plot = g->plot();
    EXPECT_EQ(g->points()[0], QPoint(plot.x(), g->plot_bottom()));
    // Each end lies within one pixel's worth of its span from the pixel the
    // previous point landed on, and so near 800, 1800 and 3300.
    const struct {
        const char* name;
        QPoint at;
        QPoint from;
        double span;
        double nominal;
        bool bottom;
    } cases[] = {{"top of the rise", g->rise_end(), g->points()[0], 800, 800, false},
                 {"end of the hold", g->hold_end(), g->rise_end(), 1000, 1800, false},
                 {"end of the fall", g->fall_end(), g->hold_end(), 1500, 3300, true}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++k;
        const double at = value_at(g, c.at.x());
        EXPECT_LE(at, value_at(g, c.from.x()) + c.span);
        EXPECT_GT(at, value_at(g, c.from.x()) + c.span - pixel_units());
        EXPECT_NEAR(at, c.nominal, k * pixel_units());
        if (c.bottom)
            EXPECT_EQ(c.at.y(), g->plot_bottom());
        else
            EXPECT_EQ(c.at.y(), g->plot_bottom() - static_cast<int>(std::trunc(y_of(g, -40))));
    }
}

TEST_F(gate_graph_test, hold_and_release_dragged_short_stay_2) {
    const struct {
        const char* name;
        bool hold;
        int dx; // from the point before the dragged one
    } cases[] = {{"hold left of the rise", true, -30},
                 {"hold onto the rise", true, 0},
                 {"release left of the hold", false, -30},
                 {"release onto the hold", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g->set_hold(1000);
        g->set_release(1500);
        QSignalSpy changed(g, &dyn_graph::value_changed);
        const QPoint from = c.hold ? g->hold_end() : g->fall_end();
        const QPoint before = c.hold ? g->rise_end() : g->hold_end();
        test::drag(g, from, {{before.x() + c.dx, from.y()}});
        EXPECT_DOUBLE_EQ(c.hold ? g->hold() : g->release(), gate_graph::min_span);
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(gate_graph_test, rise_dragged_sets_attack_and_level) {
    const QRect plot = g->plot();
    const int y = g->plot_bottom() - static_cast<int>(std::lround(y_of(g, -20)));
    const int x = plot.x() + static_cast<int>(std::lround(x_of(g, 1500)));
    test::drag(g, g->rise_end(), {{x, y}});
    EXPECT_NEAR(g->attack(), 150, pixel_units() / 10);
    EXPECT_NEAR(g->level(), -20, 0.5);
    // Held to the plot: the top is the highest level.
    test::drag(g, g->rise_end(), {{x, plot.top() - 50}});
    EXPECT_FLOAT_EQ(g->level(), 0);
}

} // namespace
} // namespace vk
