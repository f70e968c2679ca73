#include "ui/widgets/comp_graph.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vk {

namespace {

const std::vector<dyn_grid_entry>& default_grid() {
    static const std::vector<dyn_grid_entry> grid = {{-80, "-80"}, {-60, "-60"}, {-40, "-40"},
                                                     {-20, "-20"}, {0, "0"},     {20, "20"}};
    return grid;
}

int round_px(double v) {
    return static_cast<int>(std::lround(v));
}

int tenths(double v) {
    return static_cast<int>(std::trunc(10 * v));
}

} // namespace

comp_graph::comp_graph(QWidget* parent, const dyn_grid_entry* x_grid, int x_count,
                       const dyn_grid_entry* y_grid, int y_count)
    : dyn_graph(parent, "888", dyn_copy_grid(x_grid, x_count, default_grid()),
                dyn_copy_grid(y_grid, y_count, default_grid())) {
    points_.resize(3);
    relayout();
}

void comp_graph::set_threshold(double db) {
    threshold_ = db;
    refresh();
}

void comp_graph::set_ratio(double ratio) {
    ratio_ = ratio;
    refresh();
}

// The unity line through the offset, in pixels: slope k, through (u, t).
// The curve starts on it at the first x line, bends at the threshold and
// ends at the last x line.
void comp_graph::compute_points() {
    if (plot().width() <= 0 || plot().height() <= 0) { // no room: no slope to take
        points_.assign(points_.size(), QPoint(plot().x(), plot_bottom()));
        return;
    }
    const double k = (y_px(offset_) - y_px(offset_ - 10)) / (x_px(0) - x_px(-10));
    const double t = y_px(offset_ - 10);
    const double u = x_px(-10);
    const int b = plot_bottom();
    const int left = plot().x();
    const double x0 = x_px(x_grid().front().value);
    const double xt = x_px(threshold_);
    const double xe = x_px(x_max());
    const double y1 = (xt - u) * k + t;
    const double r = ratio_ != 0 ? ratio_ : ratio_min;
    points_[0] = {left + round_px(x0), b - round_px((x0 - u) * k + t)};
    points_[1] = {left + round_px(xt), b - round_px(y1)};
    points_[2] = {left + round_px(xe), b - round_px((xe - xt) / r + y1)};
}

const char* comp_graph::marker_letter(size_t index) const {
    return index == 1 ? "T" : index == 2 ? "R" : nullptr;
}

// The ratio marker stays a marker's side from the knee's: above it, or
// below it where the knee is too near the plot's top.
QPoint comp_graph::marker_at(size_t index) const {
    if (index != 2) return points_[index];
    const QPoint k = knee();
    const QPoint r = ratio_handle();
    const int side = marker_side();
    if (std::abs(r.x() - k.x()) >= side || std::abs(r.y() - k.y()) >= side) return r;
    const bool room_above = k.y() - side - side / 2 >= plot().y() - marker_reach();
    return {r.x(), room_above ? k.y() - side : k.y() + side};
}

int comp_graph::hit(QPoint p) const {
    if (near(p, knee_marker())) return mode_threshold;
    if (near(p, ratio_marker())) return mode_ratio;
    return 0;
}

void comp_graph::mousePressEvent(QMouseEvent* e) {
    dyn_graph::mousePressEvent(e);
    grab_dy_ = drag_mode() == mode_ratio ? ratio_handle().y() - ratio_marker().y() : 0;
}

// The pointer held to the plot. The knee follows it sideways; the ratio
// handle sets the slope from the knee to the pointer (moved by what lay
// between the handle and its marker at the press), only above the knee.
// A value is kept only when its tenths changed.
void comp_graph::drag(int mode, QPoint p) {
    const QRect r = plot();
    const int x = std::clamp(p.x(), r.x(), r.x() + r.width());
    int y = std::clamp(p.y(), r.y() + 1, r.y() + r.height());
    if (mode == mode_threshold) {
        const double db = x_value(x);
        if (tenths(db) != tenths(threshold_)) set_threshold(db);
        return;
    }
    const QPoint k = knee();
    y = std::min(y + grab_dy_, r.y() + r.height());
    if (y >= k.y()) return;
    const double run = std::trunc(x_px(x_max())) + r.x() - k.x();
    const double ratio = std::clamp(std::trunc(10 * run / (k.y() - y)) / 10, ratio_min, ratio_max);
    if (tenths(ratio) != tenths(ratio_)) set_ratio(ratio);
}

} // namespace vk
