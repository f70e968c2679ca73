#include "ui/widgets/dyn_graph.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/layout_marks.h"
#include "ui/base/palette.h"

namespace vk {

namespace {

constexpr uint16_t label_color = 0xFFFF;
constexpr uint16_t marker_fill = 0x0000;

// Cuts `text` to at most `bytes` bytes on a UTF-8 character boundary.
std::string cut_label(const char* text, size_t bytes) {
    std::string s = text != nullptr ? text : "";
    if (s.size() <= bytes) return s;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end);
}

QColor with_opa(uint16_t rgb565, uint8_t opa) {
    QColor c = color565(rgb565);
    c.setAlpha(opa);
    return c;
}

} // namespace

std::vector<dyn_grid_line> dyn_copy_grid(const dyn_grid_entry* grid, int count,
                                         const std::vector<dyn_grid_entry>& fallback) {
    const bool usable = grid != nullptr && count >= 2 && grid[0].value != grid[count - 1].value;
    const dyn_grid_entry* from = usable ? grid : fallback.data();
    const size_t n = usable ? static_cast<size_t>(count) : fallback.size();
    std::vector<dyn_grid_line> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back({from[i].value, cut_label(from[i].label, dyn_graph::label_bytes), 0});
    return out;
}

dyn_graph::dyn_graph(QWidget* parent, const char* sample, std::vector<dyn_grid_line> x_grid,
                     std::vector<dyn_grid_line> y_grid)
    : QWidget(parent), sample_(sample), x_grid_(std::move(x_grid)), y_grid_(std::move(y_grid)),
      indicator_(palette::light_blue) {
    box(this).size(default_width, default_height).bg(0x0000).radius(corner_radius);
}

void dyn_graph::set_enabled(bool on) {
    enabled_ = on;
    if (!on) end_drag();
    update();
}

void dyn_graph::set_indicator_color(uint16_t rgb565) {
    indicator_ = rgb565;
    update();
}

double dyn_graph::x_px(double v) const {
    return (v - x_min()) / (x_max() - x_min()) * plot_w_;
}

double dyn_graph::y_px(double v) const {
    return (v - y_min()) / (y_max() - y_min()) * plot_h_;
}

double dyn_graph::x_value(int x) const {
    if (plot_w_ <= 0) return x_min();
    return x_min() + static_cast<double>(x - plot_x_) * (x_max() - x_min()) / plot_w_;
}

int dyn_graph::bottom_band() const {
    return label_.height() + marker_reach();
}

bool dyn_graph::near(QPoint p, QPoint point) const {
    const int reach = label_.height() / 2;
    return std::abs(p.x() - point.x()) <= reach && std::abs(p.y() - point.y()) <= reach;
}

void dyn_graph::refresh() {
    compute_points();
    publish_marks();
    update();
}

// The plot widened by a marker's reach: markers are cut to it.
QRect dyn_graph::marker_clip() const {
    const int reach = marker_reach();
    return QRect(plot_x_, plot_y_, plot_w_ + 1, plot_h_ + 1).adjusted(-reach, -reach, reach, reach);
}

// The lettered markers' discs, for the layout check.
void dyn_graph::publish_marks() {
    QList<QRect> marks;
    const int side = marker_side();
    for (size_t i = 0; i < points_.size(); ++i) {
        const char* letter = marker_letter(i);
        if (letter == nullptr || *letter == '\0') continue;
        const QPoint at = marker_at(i);
        const QRect disc = QRect(at.x() - side / 2, at.y() - side / 2, side, side) & marker_clip();
        if (!disc.isEmpty()) marks.push_back(disc);
    }
    layout_mark_parts(this, marks);
}

bool dyn_graph::event(QEvent* e) {
    if (e->type() == QEvent::FontChange) relayout();
    return QWidget::event(e);
}

void dyn_graph::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

// The plot left of the y labels and above the x labels, a marker's reach
// from both, then made square: the longer side shrinks and the spare space
// is split, half (rounded down) before it.
void dyn_graph::relayout() {
    const QFontMetrics fm(font());
    label_ = QSize(fm.horizontalAdvance(QString::fromLatin1(sample_)), fm.height());
    const int lw = label_.width();
    const int lh = label_.height();
    const int reach = marker_reach();
    plot_x_ = lw + std::max(label_gap, reach) + padding;
    plot_y_ = padding + std::max(lh / 2, reach);
    plot_w_ = std::max(0, width() - reach - padding - plot_x_);
    plot_h_ = std::max(0, height() - bottom_band() - plot_y_ - padding);
    margin_left_ = margin_top_ = 0;
    if (plot_w_ < plot_h_) {
        margin_top_ = (plot_h_ - plot_w_) / 2;
        plot_h_ = plot_w_;
    } else if (plot_h_ < plot_w_) {
        margin_left_ = (plot_w_ - plot_h_) / 2;
        plot_w_ = plot_h_;
    }
    plot_x_ += margin_left_;
    plot_y_ += margin_top_;
    place_grids();
    refresh();
}

// Each line at its value's pixel; the last one at the plot's size.
void dyn_graph::place_grids() {
    const auto place = [](std::vector<dyn_grid_line>& grid, int size) {
        const double lo = grid.front().value;
        const double span = grid.back().value - lo;
        for (dyn_grid_line& l : grid)
            l.pos = static_cast<int>(std::lround(size * (l.value - lo) / span));
        grid.back().pos = size + grid.front().pos;
    };
    place(x_grid_, plot_w_);
    place(y_grid_, plot_h_);
}

void dyn_graph::mousePressEvent(QMouseEvent* e) {
    mode_ = enabled_ && e->button() == Qt::LeftButton ? hit(e->position().toPoint()) : 0;
    if (mode_ == 0) e->ignore();
}

void dyn_graph::mouseMoveEvent(QMouseEvent* e) {
    if (mode_ == 0) {
        e->ignore();
        return;
    }
    if (!(e->buttons() & Qt::LeftButton)) { // the release went elsewhere
        end_drag();
        return;
    }
    drag(mode_, e->position().toPoint());
    emit value_changed();
    update();
}

void dyn_graph::mouseReleaseEvent(QMouseEvent* e) {
    if (mode_ == 0 || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    end_drag();
}

void dyn_graph::hideEvent(QHideEvent* e) {
    end_drag();
    QWidget::hideEvent(e);
}

void dyn_graph::end_drag() {
    if (mode_ == 0) return;
    mode_ = 0;
    update();
}

void dyn_graph::paintEvent(QPaintEvent*) {
    if (plot_w_ <= 0 || plot_h_ <= 0) return;
    QPainter p(this);
    paint_grid(p);
    paint_labels(p);
    paint_curve(p);
    paint_markers(p);
}

// Inner lines first, so the frame lines (first and last) lie over them.
void dyn_graph::paint_grid(QPainter& p) const {
    const int right = plot_x_ + plot_w_;
    const int bottom = plot_bottom();
    for (const bool frame : {false, true}) {
        p.setPen(color565(frame ? frame_line_color : inner_line_color));
        for (size_t i = 0; i < x_grid_.size(); ++i) {
            if ((i == 0 || i + 1 == x_grid_.size()) != frame) continue;
            const int x = plot_x_ + x_grid_[i].pos;
            p.drawLine(x, plot_y_, x, bottom);
        }
        for (size_t i = 0; i < y_grid_.size(); ++i) {
            if ((i == 0 || i + 1 == y_grid_.size()) != frame) continue;
            const int y = bottom - y_grid_[i].pos;
            p.drawLine(plot_x_, y, right, y);
        }
    }
}

// Value labels right-aligned left of the plot, centred on their lines (the
// lowest one just above its line); x labels centred under their lines, a
// marker's reach below the plot.
void dyn_graph::paint_labels(QPainter& p) const {
    const int lw = label_.width();
    const int lh = label_.height();
    p.setFont(font());
    p.setPen(color565(label_color));
    for (size_t i = 0; i < y_grid_.size(); ++i) {
        const dyn_grid_line& l = y_grid_[i];
        if (l.label.empty()) continue;
        const int y = plot_bottom() - l.pos;
        const int top = i == 0 ? y - lh : y - lh / 2;
        p.drawText(QRect(padding + margin_left_, top, lw, lh), Qt::AlignRight | Qt::AlignTop,
                   QString::fromStdString(l.label));
    }
    const int half = width();
    for (const dyn_grid_line& l : x_grid_) {
        if (l.label.empty()) continue;
        const int x = plot_x_ + l.pos;
        p.drawText(QRect(x - half, plot_bottom() + marker_reach(), 2 * half + 1, lh),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(l.label));
    }
}

// The area under the polyline shaded down to the plot's bottom (fainter when
// disabled), and the polyline itself only when enabled, one crisp pixel wide.
void dyn_graph::paint_curve(QPainter& p) const {
    if (points_.size() < 2) return;
    p.save();
    p.setClipRect(QRect(plot_x_, plot_y_, plot_w_ + 1, plot_h_ + 1));
    QPainterPath area;
    area.moveTo(points_.front().x(), plot_bottom() + 1);
    for (const QPoint& pt : points_)
        area.lineTo(pt);
    area.lineTo(points_.back().x(), plot_bottom() + 1);
    area.closeSubpath();
    p.fillPath(area, with_opa(indicator_, enabled_ ? fill_opa : disabled_fill_opa));
    if (enabled_) {
        p.setPen(QPen(color565(indicator_), 1));
        p.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    }
    p.restore();
}

// Black discs with a lit (orange) or grey rim and a white letter, clipped to
// the plot widened by half a label height.
void dyn_graph::paint_markers(QPainter& p) const {
    const int side = marker_side();
    p.save();
    p.setClipRect(marker_clip());
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font_get(marker_font_px));
    for (size_t i = 0; i < points_.size(); ++i) {
        const char* letter = marker_letter(i);
        if (letter == nullptr || *letter == '\0') continue;
        const QPoint at = marker_at(i);
        const QRect r(at.x() - side / 2, at.y() - side / 2, side, side);
        p.setPen(QPen(color565(enabled_ ? palette::orange : palette::grey), 1));
        p.setBrush(color565(marker_fill));
        p.drawEllipse(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(color565(label_color));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(letter));
    }
    p.restore();
}

} // namespace vk
