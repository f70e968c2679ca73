// The equaliser graph: the summed magnitude response of a channel's
// high-pass and low-pass filters and parametric bands over 14 Hz ... 24 kHz,
// on a dB grid, with a round marker per filter and band that a finger drags
// (frequency, and gain for bands) and a tooltip while one is held. Pages set
// the bands from parameters; changes are gathered for 100 ms and only the
// bands that changed are recomputed. A drag is reported by band_changed.
#pragma once

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "model/eq_layout.h"
#include "model/eq_response.h"
#include "ui/widgets/eq_raster.h"

namespace vk {

class eq_graph : public QWidget {
    Q_OBJECT

public:
    static constexpr uint16_t grid_frame_color = 0x738E;
    static constexpr uint16_t grid_inner_color = 0x4A49;
    static constexpr uint16_t held_curve_color = 0x4A49;
    static constexpr uint8_t default_fill_opa = 102;
    static constexpr uint8_t held_fill_opa = 127;
    static constexpr uint16_t hpf_color = 0xF800;
    static constexpr uint16_t lpf_color = 0x001F;
    static constexpr uint16_t band_color = 0xFB37;
    static constexpr uint16_t held_color = 0x07E0;
    static constexpr uint8_t band_opa = 153;
    static constexpr uint8_t tooltip_opa = 76;
    static constexpr int tooltip_width = 64; // at least; wider for a wider text
    static constexpr int recompute_ms = 100;

    // 304 x 140 on black with radius 3. Null grids (or a dB grid that cannot
    // set a range) give the defaults; both are copied.
    explicit eq_graph(QWidget* parent = nullptr, const eq_grid_entry* freq_grid = nullptr,
                      int freq_count = 0, const eq_grid_entry* db_grid = nullptr, int db_count = 0);

    // The new band's id; -1 when that filter exists already.
    int add_hpf(double hz, int code);
    int add_lpf(double hz, int code);
    int add_band(double hz, double gain_db, double q);
    eq_band* hpf() const { return response_.hpf(); }
    eq_band* lpf() const { return response_.lpf(); }
    eq_band* band(int index) const { return response_.band(index); }
    int band_count() const { return response_.band_count(); }

    // The graph's background, also under the plot (black unless set).
    void set_background(uint16_t rgb565);
    uint16_t background() const { return background_; }
    void set_curve_color(uint16_t rgb565);
    uint16_t curve_color() const { return curve_.color; }
    void set_line(bool on);
    void set_fill(bool on, uint8_t opa = default_fill_opa);

    // Recomputes now what the pending 100 ms timer would.
    void flush();
    bool recompute_pending() const { return timer_.isActive(); }

    const eq_response& response() const { return response_; }
    const eq_geometry& plot_geometry() const { return geometry_; }
    QSize label_size() const { return label_; }
    const std::vector<eq_grid_line>& freq_grid() const { return freq_grid_; }
    const std::vector<eq_grid_line>& db_grid() const { return db_grid_; }
    // Heights above the plot bottom of the summed response, per column.
    const std::vector<int>& sum_heights() const { return sum_heights_; }

    eq_band* held() const { return held_; }
    bool dragging() const { return held_ != nullptr; }
    // Where a band's marker is centred (widget coordinates).
    QPoint marker_center(const eq_band* band) const;
    // The tooltip of the held band; empty while nothing is held.
    QRect tooltip_rect() const;
    QString tooltip_text() const;

signals:
    // A drag changed the frequency or gain of `band`.
    void band_changed(vk::eq_band* band);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void relayout();
    void take_response();
    void end_drag();
    void drag_to(QPoint p);
    QRect marker_rect(const eq_band* band) const;
    // A marker's circle and label, drawn once per colour, label, size and
    // device pixel ratio.
    const QImage& marker_image(uint16_t color, uint8_t opa, const QString& text) const;
    QRegion held_region() const;
    void ensure_plot();
    void paint_labels(QPainter& p) const;
    void paint_markers(QPainter& p) const;
    void paint_tooltip(QPainter& p) const;

    eq_response response_;
    std::vector<eq_grid_line> freq_grid_;
    std::vector<eq_grid_line> db_grid_;
    eq_paddings pad_;
    eq_geometry geometry_;
    QSize label_;
    eq_curve_style curve_;
    uint16_t background_ = 0x0000;
    std::vector<int> sum_heights_;
    std::vector<int> held_heights_;
    eq_band* held_ = nullptr;
    QTimer timer_;

    QImage grid_; // the grid alone, per layout
    QImage plot_; // grid and curves, per response
    mutable QHash<QString, QImage> markers_;
    bool plot_valid_ = false;
};

} // namespace vk
