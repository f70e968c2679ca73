#include "ui/widgets/gate_graph.h"

#include <algorithm>
#include <cmath>

namespace vk {

namespace {

const std::vector<dyn_grid_entry>& default_level_grid() {
    static const std::vector<dyn_grid_entry> grid = {{-60, "-60"}, {-50, "-50"}, {-40, "-40"},
                                                     {-30, "-30"}, {-20, "-20"}, {-10, "-10"},
                                                     {0, "0"}};
    return grid;
}

// As many unlabelled lines as `count`, evenly over 0 ... 5000 in whole units.
std::vector<dyn_grid_entry> default_time_grid(size_t count) {
    std::vector<dyn_grid_entry> grid;
    const int last = static_cast<int>(std::max<size_t>(count, 2)) - 1;
    for (int i = 0; i <= last; ++i)
        grid.push_back({static_cast<double>(i * gate_graph::default_time_span / last), ""});
    return grid;
}

int trunc_px(double v) {
    return static_cast<int>(std::trunc(v));
}

} // namespace

gate_graph::gate_graph(QWidget* parent, const dyn_grid_entry* x_grid, int x_count,
                       const dyn_grid_entry* y_grid, int y_count)
    : gate_graph(parent, x_grid, x_count, dyn_copy_grid(y_grid, y_count, default_level_grid())) {}

gate_graph::gate_graph(QWidget* parent, const dyn_grid_entry* x_grid, int x_count,
                       const std::vector<dyn_grid_line>& levels)
    : dyn_graph(parent, "8888", dyn_copy_grid(x_grid, x_count, default_time_grid(levels.size())),
                levels) {
    points_.resize(4);
    relayout();
}

void gate_graph::set_level(float value) {
    level_ = value;
    refresh();
}

void gate_graph::set_attack(int value) {
    attack_ = value;
    refresh();
}

void gate_graph::set_hold(int value) {
    hold_ = value;
    refresh();
}

void gate_graph::set_release(int value) {
    release_ = value;
    refresh();
}

// Room for a line of x labels only when one of them has text.
int gate_graph::bottom_band() const {
    const bool labelled = std::any_of(x_grid().begin(), x_grid().end(),
                                      [](const dyn_grid_line& l) { return !l.label.empty(); });
    return labelled ? label_size().height() + marker_reach() : marker_reach();
}

// Bottom-left, the top of the rise (attack x 10 across, the level up), the
// end of the hold, the end of the fall on the bottom line; each span starts
// where the previous point landed.
void gate_graph::compute_points() {
    const int left = plot().x();
    const int b = plot_bottom();
    points_[0] = {left, b};
    points_[1] = {left + trunc_px(x_px(attack_ * 10)), b - trunc_px(y_px(level_))};
    points_[2] = {left + trunc_px(x_px(x_value(points_[1].x()) + hold_)), points_[1].y()};
    points_[3] = {left + trunc_px(x_px(x_value(points_[2].x()) + release_)), b};
}

const char* gate_graph::marker_letter(size_t index) const {
    return index == 1 ? "D" : index == 2 ? "T" : nullptr;
}

int gate_graph::hit(QPoint p) const {
    if (near(p, rise_end())) return mode_attack;
    if (near(p, hold_end())) return mode_hold;
    if (near(p, fall_end())) return mode_release;
    return 0;
}

// The pointer held to the plot; the level follows its height.
void gate_graph::drag(int mode, QPoint p) {
    const QRect r = plot();
    const int x = std::clamp(p.x(), r.x(), r.x() + r.width() - 1);
    const int y = std::clamp(p.y(), r.y(), r.y() + r.height());
    const double level =
        r.height() > 0 ? (plot_bottom() - y) * (y_max() - y_min()) / r.height() + y_min() : level_;
    switch (mode) {
    case mode_attack:
        attack_ = x_value(x) / 10;
        level_ = level;
        break;
    case mode_hold:
        level_ = level;
        hold_ = std::max(min_span, x_value(x) - x_value(rise_end().x()));
        break;
    case mode_release:
        release_ = std::max(min_span, x_value(x) - x_value(hold_end().x()));
        break;
    default:
        return;
    }
    compute_points();
}

} // namespace vk
