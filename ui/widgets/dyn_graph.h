// The common part of the dynamics curve widgets (the compressor's transfer
// curve and the gate's envelope): a square plot on a labelled grid, a filled
// polyline through the widget's points with lettered round markers on some
// of them, the enabled look (lines and orange markers) and the disabled one
// (no lines, fainter shading, grey markers, no presses), and the press, drag
// and release plumbing. A subclass computes the points, says which marker a
// press holds and what a drag to a point does; value_changed() is emitted on
// every move while a handle is held, also when no value changed.
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace vk {

// A grid value and its label ("" or null: no label).
struct dyn_grid_entry {
    double value;
    const char* label;
};

// A grid line as the graph keeps it: the label cut to 16 bytes and the
// pixel position from the plot's left (x) or top (y).
struct dyn_grid_line {
    double value;
    std::string label;
    int pos;
};

class dyn_graph : public QWidget {
    Q_OBJECT

public:
    static constexpr int default_width = 320;
    static constexpr int default_height = 240;
    static constexpr int corner_radius = 3;
    static constexpr int padding = 2;
    static constexpr int label_gap = 4;
    static constexpr size_t label_bytes = 16;
    static constexpr uint16_t frame_line_color = 0x630C; // first and last grid lines
    static constexpr uint16_t inner_line_color = 0x4208;
    static constexpr uint8_t fill_opa = 153;
    static constexpr uint8_t disabled_fill_opa = 76;
    static constexpr int marker_font_px = 14;

    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    // The curve's colour (light blue unless set).
    void set_indicator_color(uint16_t rgb565);
    uint16_t indicator_color() const { return indicator_; }

    // The square plot, in widget coordinates: x, y, width, height.
    QRect plot() const { return {plot_x_, plot_y_, plot_w_, plot_h_}; }
    // The row under the plot's last row: heights count up from here.
    int plot_bottom() const { return plot_y_ + plot_h_; }
    QSize label_size() const { return label_; }
    const std::vector<dyn_grid_line>& x_grid() const { return x_grid_; }
    const std::vector<dyn_grid_line>& y_grid() const { return y_grid_; }
    double x_min() const { return x_grid_.front().value; }
    double x_max() const { return x_grid_.back().value; }
    double y_min() const { return y_grid_.front().value; }
    double y_max() const { return y_grid_.back().value; }

    // The polyline, in widget coordinates.
    const std::vector<QPoint>& points() const { return points_; }
    // The handle held (0: none).
    int drag_mode() const { return mode_; }

signals:
    void value_changed();

protected:
    // `sample` sizes the labels ("888", "8888"); the grids are the
    // subclass's copies (dyn_copy_grid).
    dyn_graph(QWidget* parent, const char* sample, std::vector<dyn_grid_line> x_grid,
              std::vector<dyn_grid_line> y_grid);

    // Pixels of a value from the plot's left (X) and from its bottom (Y).
    double x_px(double v) const;
    double y_px(double v) const;
    // The x value under widget column `x`.
    double x_value(int x) const;

    // The space under the plot for the x labels.
    virtual int bottom_band() const;
    // How far a marker reaches out of its point (rim included): the labels
    // keep this far from the plot, so that no marker covers one.
    int marker_reach() const { return label_.height() / 2 + 1; }
    int marker_side() const { return 2 * (label_.height() / 2) + 1; }
    // Where marker `index` is drawn and grabbed (its point unless moved
    // clear of another marker).
    virtual QPoint marker_at(size_t index) const { return points_[index]; }
    // Fills points_ from the values.
    virtual void compute_points() = 0;
    // The markers' letters, by point index ("" or null: no marker).
    virtual const char* marker_letter(size_t index) const = 0;
    // The handle under `p`, or 0.
    virtual int hit(QPoint p) const = 0;
    // A move to `p` with handle `mode` held.
    virtual void drag(int mode, QPoint p) = 0;
    // Within half a label height of `point` in both directions.
    bool near(QPoint p, QPoint point) const;
    // Recomputes the points and redraws.
    void refresh();
    // Places the plot and the grids for the current size and font, then
    // refreshes; subclasses call it once their values are set.
    void relayout();

    std::vector<QPoint> points_;

    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void place_grids();
    void end_drag();
    void paint_grid(QPainter& p) const;
    void paint_labels(QPainter& p) const;
    void paint_curve(QPainter& p) const;
    void paint_markers(QPainter& p) const;
    QRect marker_clip() const;
    void publish_marks();

    const char* sample_;
    std::vector<dyn_grid_line> x_grid_;
    std::vector<dyn_grid_line> y_grid_;
    QSize label_;
    int plot_x_ = 0, plot_y_ = 0, plot_w_ = 0, plot_h_ = 0;
    int margin_left_ = 0, margin_top_ = 0;
    bool enabled_ = true;
    uint16_t indicator_;
    int mode_ = 0;
};

// Copies a grid, cutting labels to 16 bytes; `fallback` when the grid is
// null, has fewer than two lines or equal ends.
std::vector<dyn_grid_line> dyn_copy_grid(const dyn_grid_entry* grid, int count,
                                         const std::vector<dyn_grid_entry>& fallback);

} // namespace vk
