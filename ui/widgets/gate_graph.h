// The gate graph: a gate's envelope over time, rising from the bottom-left
// to the level, holding, and falling back to the bottom. The top of the rise
// carries the marker "D" (dragged it sets the attack and the level), the end
// of the hold the marker "T" (the hold and the level); the end of the fall,
// unmarked, sets the release. Hold and release never drop below 2.
#pragma once

#include "ui/widgets/dyn_graph.h"

namespace vk {

class gate_graph : public dyn_graph {
    Q_OBJECT

public:
    enum : int { mode_attack = 1, mode_hold = 2, mode_release = 3 };
    static constexpr double min_span = 2; // hold and release
    static constexpr int default_time_span = 5000;

    // Null (or unusable) grids give: levels -60 ... 0 labelled every 10;
    // times 0 ... 5000 in as many unlabelled lines as the level grid has.
    // Level -40, attack 80 (drawn at 800 on the time axis), hold 1000,
    // release 1500.
    explicit gate_graph(QWidget* parent = nullptr, const dyn_grid_entry* x_grid = nullptr,
                        int x_count = 0, const dyn_grid_entry* y_grid = nullptr, int y_count = 0);

    // Each redraws without emitting value_changed.
    void set_level(float value);
    void set_attack(int value);
    void set_hold(int value);
    void set_release(int value);
    float level() const { return static_cast<float>(level_); }
    double attack() const { return attack_; }
    double hold() const { return hold_; }
    double release() const { return release_; }

    // The top of the rise ("D"), the end of the hold ("T") and of the fall.
    QPoint rise_end() const { return points_[1]; }
    QPoint hold_end() const { return points_[2]; }
    QPoint fall_end() const { return points_[3]; }

protected:
    int bottom_band() const override;
    void compute_points() override;
    const char* marker_letter(size_t index) const override;
    int hit(QPoint p) const override;
    void drag(int mode, QPoint p) override;

private:
    gate_graph(QWidget* parent, const dyn_grid_entry* x_grid, int x_count,
               const std::vector<dyn_grid_line>& levels);

    double level_ = -40;
    double attack_ = 80;
    double hold_ = 1000;
    double release_ = 1500;
};

} // namespace vk
