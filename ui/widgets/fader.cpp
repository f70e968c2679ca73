/*
 * Paints a vertical slider and turns drags of its knob into levels. value_ is the one source of
 * position: the knob's height is worked out from it through the taper whenever it is needed.
 * relayout derives the groove, tick gap and travel ends from the knob size, font and padding, then
 * marks the pre-rendered art stale; the next paint rebuilds it through ensure_art. A value change
 * leaves that art alone and repaints just the strip holding the knob and fill.
 */
#include "ui/widgets/fader.h"

#include <QEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>

#include "storage/resource_store.h"
#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/glow.h"
#include "ui/base/label_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/fader_taper.h"

namespace vk {

namespace {

constexpr char default_knob[] = "res/common/img_slider_normal.png";
constexpr QSize fallback_knob_size(48, 64);
constexpr uint16_t groove_color = 0x2104;
constexpr int default_side = 130;
constexpr int default_pad = 16;
constexpr int default_radius = 8;
constexpr qreal halo_radius = 12;

// The knob image, shared by every fader that uses the same file.
QPixmap load_knob(const QString& resolved) {
    QPixmap pixmap;
    if (resolved.isEmpty()) return pixmap;
    const QString key = QStringLiteral("vk_knob:") + resolved;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    // A failed load is not cached, so the next call tries the file again.
    if (pixmap.load(resolved)) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Index 0 is the bottom mark, shown as minus infinity; the others turn tenths into whole dB, so
// -500 reads -50.
QString scale_label(int index) {
    if (index == 0) return QStringLiteral("-\u221E");
    return QString::number(fader_scale_marks()[index] / 10);
}

// Source rectangle of a device-pixel image from logical coordinates.
QRectF device_rect(qreal x, qreal y, qreal w, qreal h, qreal dpr) {
    return {x * dpr, y * dpr, w * dpr, h * dpr};
}

} // namespace

std::string fader_knob_path(const char* colour, bool small) {
    return std::string("res/assets/slider/") + (small ? "small" : "normal") + "/img_slider_" +
           colour + ".png";
}

fader::fader(QWidget* parent) : QWidget(parent) {
    box(this)
        .size(default_side, default_side)
        .pad(default_pad)
        .bg(theme::white)
        .radius(default_radius);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color565(palette::grey_darken_4));
    setPalette(pal);
    // Comes last because it ends in relayout, which reads the size and padding set above.
    set_knob_image(res_path(default_knob));
}

void fader::set_knob_image(const std::string& path) {
    knob_path_ = path;
    const QString resolved = res_resolve(path);
    knob_ = load_knob(resolved);
    knob_size_ = knob_.isNull() ? fallback_knob_size : knob_.size();
    relayout();
}

// An out-of-range level is kept unclamped in value_, while the taper pins the knob to the nearer
// end.
void fader::set_value(int tenths_db) {
    // Read before value_ changes, since the centre is computed from it and the repaint must cover
    // the old place too.
    const int old_center = knob_center_y();
    value_ = tenths_db;
    update_moving_parts(old_center);
    a11y_value_changed(this);
}

void fader::move_to(int tenths_db) {
    const int v = std::clamp(tenths_db, fader_min_value, fader_max_value);
    if (v == value_) return;
    const int old_center = knob_center_y();
    value_ = v;
    // Sent after value_ is stored, so a slot that asks for value() gets the new level.
    emit value_changed(v);
    update_moving_parts(old_center);
    a11y_value_changed(this);
}

void fader::set_fill_color(uint16_t rgb565) {
    fill_color_ = rgb565;
    art_valid_ = false;
    update();
}

QRect fader::knob_rect() const {
    // right() is inclusive, hence the + 1: a groove from 60 to 63 has its centre at 62, and a
    // 48-pixel knob starts at 38.
    const int left = (track_.left() + track_.right() + 1) / 2 - knob_size_.width() / 2;
    return {left, knob_center_y() - knob_size_.height() / 2, knob_size_.width(),
            knob_size_.height()};
}

int fader::mark_y(int pos) const {
    // y grows downwards, so position 0 is travel_bottom_. With travel ends 48 and 82, position 500
    // gives 82 - 500 * 35 / 1000 = 65.
    return travel_bottom_ - pos * (travel_bottom_ - travel_top_ + 1) / fader_travel_span;
}

int fader::knob_center_y() const {
    return mark_y(fader_pos(value_));
}

bool fader::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::ContentsRectChange:
    case QEvent::FontChange:
        relayout();
        break;
    case QEvent::PaletteChange:
        // The label colour is baked into scale_.
        art_valid_ = false;
        update();
        break;
    case QEvent::EnabledChange:
        // A disabled widget gets no mouse release, so the drag has to end here.
        if (!isEnabled()) end_drag();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void fader::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    relayout();
}

void fader::relayout() {
    const int gap = (knob_size_.width() - tick_length - label_gap) / 2;
    // Stays at 4 or more: a 48-pixel knob gives 17, a 20-pixel one gives 3 and so 4.
    tick_gap_ = gap < 5 ? 4 : gap;
    const int label_width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("-00"));
    const QMargins pad = contentsMargins();
    // Half the label width shifts the groove right to make room for the labels: width 130 with
    // 24-pixel labels puts x1 at 77.
    const int x1 = (width() + label_width + 4) / 2 - 2;
    track_ = QRect(QPoint(x1, pad.top()), QPoint(x1 + 3, height() - pad.bottom() - 1));
    // The centre stops half a knob short of the padding at both ends, keeping the knob inside it:
    // height 130, padding 16 and a 64-pixel knob give 48 and 82.
    travel_top_ = pad.top() + knob_size_.height() / 2;
    travel_bottom_ = height() - knob_size_.height() / 2 - pad.bottom();
    art_valid_ = false;
    update();
}

void fader::update_moving_parts(int old_center) {
    const QRect knob = knob_rect();
    // Equals the halo's offset in paint_knob, so no edge of the halo is left behind.
    const int reach = glow_reach + 1;
    const int left = std::min(track_.left(), knob.left()) - reach;
    const int right = std::max(track_.right(), knob.right()) + reach;
    const int top = std::min(old_center, knob_center_y()) - knob.height() / 2 - reach;
    // Reaches the widget's bottom because the fill runs from the knob to the groove's end.
    update(QRect(QPoint(left, top), QPoint(right, height())));
}

void fader::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !knob_rect().contains(e->position().toPoint())) {
        e->setAccepted(keep_presses_); // the knob never jumps to a tap
        return;
    }
    // Pressing leaves the level alone; the first move sets it from the pointer's height,
    // regardless of where the knob was gripped.
    dragging_ = true;
    update_moving_parts(knob_center_y());
    emit drag_state_changed(true);
}

void fader::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) {
        e->setAccepted(keep_presses_);
        return;
    }
    if (!(e->buttons() & Qt::LeftButton)) { // the release went elsewhere
        end_drag();
        return;
    }
    drag_to(e->position().toPoint().y());
}

void fader::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go of another button leaves the drag running.
    if (!dragging_ || e->button() != Qt::LeftButton) {
        e->setAccepted(keep_presses_);
        return;
    }
    end_drag();
}

void fader::hideEvent(QHideEvent* e) {
    // A hidden fader could miss the release and leave listeners believing the drag goes on.
    end_drag();
    QWidget::hideEvent(e);
}

void fader::end_drag() {
    // Lets callers end a drag without checking for one, and keeps drag_state_changed(false) from
    // being sent twice.
    if (!dragging_) return;
    dragging_ = false;
    update_moving_parts(knob_center_y());
    emit drag_state_changed(false);
}

void fader::drag_to(int y) {
    const int span = travel_bottom_ - travel_top_;
    if (span <= 0) return; // no travel to drag along
    // With travel ends 48 and 82, y 65 gives 17 * 1000 / 34 = 500, which selects -133. A pointer
    // beyond either end is clamped by fader_value_at.
    const int v = fader_value_at((travel_bottom_ - y) * fader_travel_span / span);
    if (v == value_) return;
    const int old_center = knob_center_y();
    value_ = v;
    emit value_changed(v);
    update_moving_parts(old_center);
    a11y_value_changed(this);
}

void fader::ensure_art() {
    const qreal dpr = devicePixelRatioF();
    // The ratio is compared at each paint, as moving to another screen can change it while the
    // layout stays valid.
    if (art_valid_ && dpr == art_dpr_) return;
    // Stored first because render_scale reads it.
    art_dpr_ = dpr;
    scale_ = render_scale();
    const QColor fill = color565(fill_color_);
    // Made for the full groove, so paint_fill can cut any level out of it without rendering again.
    glow_ = glow_image(track_.size(), track_.width() / 2.0, fill, dpr);
    halo_ = glow_image(knob_size_ + QSize(2, 2), halo_radius, fill, dpr);
    art_valid_ = true;
}

QPixmap fader::render_scale() const {
    QPixmap pixmap(size() * art_dpr_);
    pixmap.setDevicePixelRatio(art_dpr_);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color565(groove_color));
    const qreal r = track_.width() / 2.0;
    p.drawRoundedRect(QRectF(track_), r, r);

    // Keeps the one-pixel ticks sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    const QColor text = palette().color(QPalette::WindowText);
    const int line_h = QFontMetrics(font()).height();
    const int left_tick = track_.left() - tick_gap_ - tick_length;
    const int right_tick = track_.right() + tick_gap_ + 1;
    for (int i = 0; i < fader_scale_count; ++i) {
        // The same mapping as the knob's, so the knob centre meets the tick of its level.
        const int y = mark_y(fader_scale_positions()[i]);
        p.setPen(QPen(QColor(Qt::white), 1));
        p.drawLine(left_tick, y, left_tick + tick_length, y);
        p.drawLine(right_tick, y, right_tick + tick_length, y);
        p.setPen(text);
        const QRect area(0, y - line_h / 2, left_tick - label_gap, line_h);
        draw_label_vcentered(p, area, scale_label(i), Qt::AlignRight);
    }
    return pixmap;
}

void fader::paint_fill(QPainter& p) const {
    const int yc = knob_center_y();
    const int x = track_.left() - glow_reach;
    const int w = track_.width() + 2 * glow_reach;
    const int origin = track_.top() - glow_reach;
    // The rounded top end with its glow, moved up to the knob centre...
    const QRectF cap(x, yc - glow_reach, w, 2 * glow_reach);
    p.drawImage(cap, glow_, device_rect(0, 0, w, 2 * glow_reach, art_dpr_));
    // ...and the straight part below it, where the full-length glow is the same.
    const int body_top = yc + glow_reach;
    // The source row is counted from the groove's top, so the body stays in register with the
    // groove and its lower end does not move with the level.
    const int body_h = track_.bottom() + 1 + glow_reach - body_top;
    if (body_h > 0)
        p.drawImage(QRectF(x, body_top, w, body_h), glow_,
                    device_rect(0, body_top - origin, w, body_h, art_dpr_));
}

void fader::paint_knob(QPainter& p) const {
    const QRect knob = knob_rect();
    if (dragging_) {
        // One pixel for the enlarged size given to the halo in ensure_art, the rest for its glow
        // margin.
        const int off = 1 + glow_reach;
        p.drawImage(knob.topLeft() - QPoint(off, off), halo_);
    }
    if (knob_.isNull()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color565(palette::green));
        p.drawRoundedRect(QRectF(knob), 4, 4);
        return;
    }
    p.drawPixmap(knob.topLeft(), knob_);
}

void fader::paintEvent(QPaintEvent*) {
    // An empty size would give render_scale a null pixmap, which QPainter cannot paint on.
    if (width() <= 0 || height() <= 0) return;
    ensure_art();
    QPainter p(this);
    // Order matters: the fill covers the groove, and the knob covers the fill's upper end.
    p.drawPixmap(0, 0, scale_);
    paint_fill(p);
    paint_knob(p);
}

int fader_get_value(const fader* f) {
    return f->value();
}

} // namespace vk
