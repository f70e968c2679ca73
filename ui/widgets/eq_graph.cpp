/*
 * Turns band responses into a picture in stages, so that each change redoes little work.
 * relayout() builds the geometry and the grid image, take_response() converts responses to pixel
 * heights, ensure_plot() draws the curves over a copy of the grid, and paintEvent() adds labels,
 * markers and the tooltip. A press sets held_, which selects the second curve, the marker colour
 * and the tooltip until end_drag() clears it. Markers read the band itself and so follow a drag at
 * once, while the curves wait for flush(). Code that changes what plot_ shows must clear
 * plot_valid_ before calling update().
 */
#include "ui/widgets/eq_graph.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/palette.h"

namespace vk {

namespace {

constexpr int default_width = 304;
constexpr int default_height = 140;
constexpr int corner_radius = 3;
constexpr int tooltip_radius = 3;
constexpr int tooltip_text_offset = 4;
// Drag limits: a high-pass filter switches off at its lowest frequency, a
// low-pass filter (eq_lpf_off) at its highest.
constexpr double hpf_low = 19.6;
// Lower limit for the low-pass filter and the bands; only the high-pass filter may go down to
// hpf_low.
constexpr double band_low = 19.7;
constexpr double band_high = 20000;
constexpr uint16_t label_color = 0xFFFF;

QColor with_opa(uint16_t rgb565, uint8_t opa) {
    QColor c = color565(rgb565);
    c.setAlpha(opa);
    return c;
}

} // namespace

eq_graph::eq_graph(QWidget* parent, const eq_grid_entry* freq_grid, int freq_count,
                   const eq_grid_entry* db_grid, int db_count)
    : QWidget(parent), freq_grid_(eq_copy_freq_grid(freq_grid, freq_count)),
      db_grid_(eq_copy_db_grid(db_grid, db_count)), curve_{palette::red, default_fill_opa, true,
                                                           true} {
    box(this).size(default_width, default_height).bg(0x0000).radius(corner_radius);
    timer_.setSingleShot(true);
    timer_.setInterval(recompute_ms);
    connect(&timer_, &QTimer::timeout, this, &eq_graph::flush);
    // Only an idle timer is started, so later changes do not push the deadline back: wakes at 0,
    // 40 and 90 ms give one flush at about 100 ms. Restarting it each time would freeze the curve
    // during a steady drag.
    response_.set_wake([this] {
        if (!timer_.isActive()) timer_.start();
    });
    relayout();
}

int eq_graph::add_hpf(double hz, int code) {
    return response_.add_hpf(hz, code);
}

int eq_graph::add_lpf(double hz, int code) {
    return response_.add_lpf(hz, code);
}

int eq_graph::add_band(double hz, double gain_db, double q) {
    return response_.add_band(hz, gain_db, q);
}

// The colour is painted into grid_, so the grid image has to be rebuilt; a plain update() would
// keep the old one under the plot.
void eq_graph::set_background(uint16_t rgb565) {
    background_ = rgb565;
    box(this).bg(rgb565);
    relayout();
}

// The heights do not depend on the colour, so only the cached picture is dropped and no response
// is recomputed.
void eq_graph::set_curve_color(uint16_t rgb565) {
    curve_.color = rgb565;
    plot_valid_ = false;
    update();
}

// With the fill off as well, eq_draw_curve() draws the line anyway, so the curve never vanishes.
void eq_graph::set_line(bool on) {
    curve_.line = on;
    plot_valid_ = false;
    update();
}

void eq_graph::set_fill(bool on, uint8_t opa) {
    curve_.fill = on;
    curve_.fill_opa = opa;
    plot_valid_ = false;
    update();
}

// Stopping the timer first keeps a direct call from being followed by a second, needless pass.
// When recompute() reports nothing new, the cached picture stays.
void eq_graph::flush() {
    timer_.stop();
    if (!response_.recompute()) return;
    take_response();
}

// Heights of the sum (and of the held band) from the current responses.
void eq_graph::take_response() {
    eq_heights(response_.sum(), geometry_, sum_heights_);
    if (held_ != nullptr) eq_heights(held_->response, geometry_, held_heights_);
    plot_valid_ = false;
    update();
}

// A new font changes the label size, and with it the plot and the markers. A disabled widget gets
// no mouse release, so the drag has to end here.
bool eq_graph::event(QEvent* e) {
    if (e->type() == QEvent::FontChange) relayout();
    if (e->type() == QEvent::EnabledChange && !isEnabled()) end_drag();
    return QWidget::event(e);
}

void eq_graph::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

// The order matters: the label size fixes the geometry, the geometry places the grid lines and
// sets the number of response columns, and only then can the grid image and the heights be made.
void eq_graph::relayout() {
    const QFontMetrics fm(font());
    label_ = QSize(fm.horizontalAdvance(QStringLiteral("888")), fm.height());
    geometry_ = eq_geometry_of(width(), height(), label_.width(), label_.height(), pad_,
                               db_grid_.front().value, db_grid_.back().value);
    eq_place_freq_grid(freq_grid_, geometry_.plot_w);
    eq_place_db_grid(db_grid_, geometry_);
    response_.set_width(geometry_.plot_w);
    timer_.stop(); // every band is fresh now
    grid_ = eq_grid_image(geometry_, freq_grid_, db_grid_, grid_frame_color, grid_inner_color,
                          background_);
    // The cache key holds neither font nor label height, so images drawn for the old font would
    // otherwise be reused.
    markers_.clear();
    take_response();
    update();
}

// Filters have no gain and sit on the zero line. A band's gain is passed times 100, so 3 dB goes
// in as 300. Heights count upwards and rows downwards, hence the subtraction from the bottom.
QPoint eq_graph::marker_center(const eq_band* band) const {
    const int x = geometry_.plot_x + eq_freq_x(band->freq, geometry_.plot_w);
    const int h =
        band->kind == eq_kind_band ? eq_height(band->gain * 100, geometry_) : geometry_.zero_y;
    return {x, geometry_.bottom() - h};
}

QRect eq_graph::marker_rect(const eq_band* band) const {
    const int lh = label_.height();
    const QPoint c = marker_center(band);
    return {c.x() - lh, c.y() - lh, 2 * lh + 1, 2 * lh + 1};
}

QRect eq_graph::tooltip_rect() const {
    if (held_ == nullptr) return {};
    const int lh = label_.height();
    const QPoint c = marker_center(held_);
    const int circle_left = c.x() - lh;
    const int text_top = c.y() - lh / 2;
    // 64 pixels wide, or wider when a line of the text would not fit.
    const QFontMetrics fm(font());
    int w = tooltip_width;
    for (const QString& line : tooltip_text().split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line) + 2 * tooltip_text_offset);
    // With a label height of 12, a centre at (100, 60) and width 64, the box starts at (94, 60)
    // and is 36 high. If it passes the plot's right edge it moves to x = 88 - 8 - 64 = 16; if it
    // passes the bottom it moves up 37 rows, to end just above the centre row.
    QRect r(circle_left + lh / 2, text_top + lh / 2, w, 3 * lh);
    if (r.right() + 1 > geometry_.plot_x + geometry_.plot_w)
        r.moveLeft(circle_left - (lh / 2 + 2) - w);
    if (r.bottom() + 1 > geometry_.bottom()) r.translate(0, -(r.height() + 1));
    return r;
}

QString eq_graph::tooltip_text() const {
    return held_ != nullptr ? QString::fromStdString(eq_tooltip_text(*held_)) : QString();
}

QRegion eq_graph::held_region() const {
    if (held_ == nullptr) return {};
    return QRegion(marker_rect(held_).adjusted(-1, -1, 1, 1)) +
           QRegion(tooltip_rect().adjusted(-1, -1, 1, 1));
}

void eq_graph::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    const int lh = label_.height();
    // The grab area is a square reaching one label height each way, so its corners lie outside the
    // drawn circle. Where several overlap, the first band in the list is taken.
    for (eq_band* b : response_.all_bands()) {
        const QPoint c = marker_center(b);
        if (std::abs(p.x() - c.x()) <= lh && std::abs(p.y() - c.y()) <= lh) {
            held_ = b;
            break;
        }
    }
    if (held_ == nullptr) {
        e->ignore(); // nothing to drag here
        return;
    }
    // take_response() fills these heights only while a band is held, so at the press they must be
    // made here.
    eq_heights(held_->response, geometry_, held_heights_);
    plot_valid_ = false;
    update();
}

void eq_graph::mouseMoveEvent(QMouseEvent* e) {
    if (held_ == nullptr) {
        e->ignore();
        return;
    }
    if (!(e->buttons() & Qt::LeftButton)) { // the release went elsewhere
        end_drag();
        return;
    }
    drag_to(e->position().toPoint());
}

void eq_graph::mouseReleaseEvent(QMouseEvent* e) {
    if (held_ == nullptr || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    end_drag();
}

void eq_graph::hideEvent(QHideEvent* e) {
    end_drag();
    QWidget::hideEvent(e);
}

// The held band's curve is part of plot_, so the picture must be redrawn without it. Does nothing
// when no band is held, so callers need not check.
void eq_graph::end_drag() {
    if (held_ == nullptr) return;
    held_ = nullptr;
    plot_valid_ = false;
    update();
}

void eq_graph::drag_to(QPoint p) {
    const eq_geometry& g = geometry_;
    // An empty plot would give the clamp below an upper limit under its lower one, and the gain
    // formula a division by zero.
    if (g.plot_w <= 0 || g.plot_h <= 0) return;
    // The column and the height under the finger, held to the plot; the
    // height may reach the top so the whole dB range can be dragged to.
    const int column = std::clamp(p.x() - g.plot_x, 0, g.plot_w - 1);
    const int height = std::clamp(g.bottom() - p.y(), 0, g.plot_h);
    const double f = response_.columns()[static_cast<size_t>(column)].freq;
    // Taken before the band changes, because the old marker and tooltip places must be repainted
    // too.
    const QRegion before = held_region();
    bool changed = false;
    switch (held_->kind) {
    case eq_kind_hpf:
        changed = eq_band_set_freq(held_, std::clamp(f, hpf_low, band_high));
        break;
    case eq_kind_lpf:
        changed = eq_band_set_freq(held_, std::clamp(f, band_low, eq_lpf_off));
        break;
    default: {
        // Linear over the plot height: for -20 to 20 dB on 100 rows, height 75 gives -20 + 40 * 75
        // / 100 = 10 dB.
        const double gain = g.db_min + (g.db_max - g.db_min) * height / g.plot_h;
        changed = eq_band_set_freq(held_, std::clamp(f, band_low, band_high));
        // The setter stands first so that it runs even when the frequency has changed; the other
        // way round, || would skip it.
        changed = eq_band_set_gain(held_, gain) || changed;
        break;
    }
    }
    if (!changed) return;
    update(before + held_region());
    emit band_changed(held_);
}

void eq_graph::ensure_plot() {
    if (plot_valid_) return;
    // The grid copied into the same buffer each time (a fresh one costs page faults).
    if (plot_.size() != grid_.size()) plot_ = QImage(grid_.size(), grid_.format());
    // Copying the grid also wipes the previous curves; fills blend with what lies beneath and
    // would otherwise grow denser with each redraw.
    if (!grid_.isNull()) std::memcpy(plot_.bits(), grid_.constBits(), grid_.sizeInBytes());
    eq_draw_curve(plot_, geometry_, sum_heights_, curve_);
    if (held_ != nullptr)
        eq_draw_curve(plot_, geometry_, held_heights_,
                      {held_curve_color, held_fill_opa, curve_.line, curve_.fill});
    plot_valid_ = true;
}

void eq_graph::paintEvent(QPaintEvent*) {
    if (geometry_.plot_w <= 0 || geometry_.plot_h <= 0) return;
    ensure_plot();
    QPainter p(this);
    // The image has a one-pixel border around the plot for the outer grid lines, hence the offset
    // of -1.
    p.drawImage(geometry_.plot_x - 1, geometry_.plot_y - 1, plot_);
    p.setFont(font());
    p.setPen(color565(label_color));
    paint_labels(p);
    paint_markers(p);
    paint_tooltip(p);
}

void eq_graph::paint_labels(QPainter& p) const {
    const int lh = label_.height();
    // dB labels right-aligned left of the plot, centred on their lines; the
    // bottom one just above its line.
    for (size_t k = 0; k < db_grid_.size(); ++k) {
        const eq_grid_line& l = db_grid_[k];
        if (l.label.empty()) continue;
        const int y = geometry_.plot_y + l.pos;
        const int top = k == 0 ? y - lh : y - lh / 2;
        p.drawText(QRect(pad_.left, top, label_.width(), lh), Qt::AlignRight | Qt::AlignTop,
                   QString::fromStdString(l.label));
    }
    // Frequency labels centred under their lines, below the plot.
    const int half = width();
    for (const eq_grid_line& l : freq_grid_) {
        if (l.label.empty()) continue;
        const int x = geometry_.plot_x + l.pos;
        p.drawText(QRect(x - half, geometry_.bottom(), 2 * half + 1, lh),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(l.label));
    }
}

// The reference points into the hash, so use it before the next call, whose insert may move the
// entries.
const QImage& eq_graph::marker_image(uint16_t color, uint8_t opa, const QString& text) const {
    const qreal dpr = devicePixelRatioF();
    const QString key = QStringLiteral("%1:%2:%3:%4").arg(color).arg(opa).arg(dpr).arg(text);
    auto found = markers_.constFind(key);
    if (found != markers_.constEnd()) return *found;
    const int side = 2 * label_.height() + 1;
    // Allocated in device pixels but drawn in logical ones: a side of 25 at ratio 2 makes a 50 x
    // 50 image.
    QImage image(QSize(side, side) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(with_opa(color, opa));
    p.drawEllipse(QRect(0, 0, side, side));
    p.setFont(font());
    p.setPen(color565(label_color));
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, text);
    p.end();
    return *markers_.insert(key, image);
}

void eq_graph::paint_markers(QPainter& p) const {
    p.save();
    // Markers near an edge are cut off there, so they do not cover the labels.
    p.setClipRect(QRect(geometry_.plot_x, geometry_.plot_y, geometry_.plot_w, geometry_.plot_h));
    int index = 0;
    for (const eq_band* b : response_.all_bands()) {
        uint16_t color = band_color;
        uint8_t opa = band_opa;
        QString text;
        if (b->kind == eq_kind_hpf) {
            color = hpf_color;
            opa = 255;
            text = QStringLiteral("H");
        } else if (b->kind == eq_kind_lpf) {
            color = lpf_color;
            opa = 255;
            text = QStringLiteral("L");
        } else {
            // Only bands advance the number; filters in between do not leave gaps.
            text = QString::number(++index);
        }
        if (b == held_) {
            color = held_color;
            opa = band_opa;
        }
        p.drawImage(marker_rect(b).topLeft(), marker_image(color, opa, text));
    }
    p.restore();
}

void eq_graph::paint_tooltip(QPainter& p) const {
    if (held_ == nullptr) return;
    const QRect r = tooltip_rect();
    const int lh = label_.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(with_opa(band_color, tooltip_opa));
    p.drawRoundedRect(r, tooltip_radius, tooltip_radius);
    p.setPen(color565(label_color));
    const QStringList lines = tooltip_text().split(QLatin1Char('\n'));
    // A filter's one line is centred vertically; a band's three fill the box.
    int top = lines.size() == 1 ? r.top() + (r.height() - lh) / 2 : r.top();
    for (const QString& line : lines) {
        p.drawText(QRect(r.left() + tooltip_text_offset, top, r.width() - tooltip_text_offset, lh),
                   Qt::AlignLeft | Qt::AlignTop, line);
        top += lh;
    }
    p.restore();
}

} // namespace vk
