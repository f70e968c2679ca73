// The compressor graph: the transfer curve of a compressor or limiter,
// output level over input level. Below the threshold the curve follows the
// unity line; above it, it rises 1 / ratio per step. The knee carries the
// marker "T" (dragged sideways it sets the threshold), the curve's right end
// the marker "R" (dragged above the knee it sets the ratio, 1 ... 20). With
// the knee near the right end the "R" marker moves a marker's height above
// the knee (below it at the top of the plot), so that both can be grabbed.
#pragma once

#include "ui/widgets/dyn_graph.h"

namespace vk {

class comp_graph : public dyn_graph {
    Q_OBJECT

public:
    enum : int { mode_threshold = 1, mode_ratio = 2 };
    static constexpr double ratio_min = 1;
    static constexpr double ratio_max = 20;

    // Grids of both axes; null (or unusable) grids give -80 ... 20 dB
    // labelled every 20 dB. Threshold -20 dB, ratio 2.
    explicit comp_graph(QWidget* parent = nullptr, const dyn_grid_entry* x_grid = nullptr,
                        int x_count = 0, const dyn_grid_entry* y_grid = nullptr, int y_count = 0);

    // Both redraw without emitting value_changed.
    void set_threshold(double db);
    void set_ratio(double ratio);
    double threshold() const { return threshold_; }
    double ratio() const { return ratio_; }

    // The knee ("T") and the ratio handle ("R"), on the curve.
    QPoint knee() const { return points_[1]; }
    QPoint ratio_handle() const { return points_[2]; }
    // Where the markers are drawn and grabbed.
    QPoint knee_marker() const { return marker_at(1); }
    QPoint ratio_marker() const { return marker_at(2); }

protected:
    void compute_points() override;
    const char* marker_letter(size_t index) const override;
    QPoint marker_at(size_t index) const override;
    void mousePressEvent(QMouseEvent* e) override;
    int hit(QPoint p) const override;
    void drag(int mode, QPoint p) override;

private:
    double threshold_ = -20;
    double ratio_ = 2;
    double offset_ = 0; // output offset of the unity line
    int grab_dy_ = 0;   // the ratio handle below its marker when grabbed
};

} // namespace vk
