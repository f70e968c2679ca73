/*
 * Draws a scrollable list of one-line rows and turns presses into drags or taps. Everything
 * vertical rests on offset_, the position of row 0 within the view: 0 at the top, negative once
 * scrolled down. A press stops any motion, and moving past a limit starts a drag. On release an
 * overscrolled list slides back, while one within its range runs on with the last movement. Both
 * motions share one animation, so each begins with stop_motion() to drop the other's connections.
 */
#include "ui/widgets/text_list.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "base/utf8_text.h"
#include "ui/base/colors.h"
#include "ui/base/elided_label.h"
#include "ui/base/label_helpers.h"
#include "ui/base/palette.h"

namespace vk {

namespace {

// The ease-out curve of the settle and momentum animations.
QEasingCurve ease_out() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

// Rounds down for a negative `a` too, with `b` above 0: -1 by 20 gives -1, where plain division
// gives 0 and would take a point just above the first row for row 0.
int floor_div(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

text_list::text_list(QWidget* parent)
    : QWidget(parent), row_height_(std::max(1, QFontMetrics(font()).height())),
      anim_(new QVariantAnimation(this)) {
    anim_->setEasingCurve(ease_out());
}

text_list::~text_list() = default;

int text_list::add(int index, const std::string& text, int32_t data) {
    const bool first = items_.empty();
    // Each entry has its own allocation, so pointers from item() stay valid while rows are
    // inserted, until clear().
    auto entry =
        std::make_unique<text_list_entry>(text_list_entry{utf8_cut(text, text_bytes), data, 0});
    entry->cut = entry->text.size() < text.size();
    // An index that is negative or past the end appends.
    if (index < 0 || index >= count()) index = count();
    items_.insert(items_.begin() + index, std::move(entry));
    for (int i = index; i < count(); ++i)
        items_[static_cast<size_t>(i)]->index = i;
    // Keeps the same row selected: with row 2 selected, an insertion at 1 makes it row 3. A
    // selection of -1 is below any index and stays. No signal is sent, as the selected entry is
    // the same.
    if (selected_ >= index) ++selected_;
    if (first) set_offset(0);
    update();
    return index;
}

text_list_entry* text_list::item(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

text_list_entry* text_list::next(const text_list_entry* entry) const {
    // `entry` is read before it is checked, so it must not come from before a clear(). The
    // comparison turns away an entry of another list, and the last row gives null.
    return entry != nullptr && item(entry->index) == entry ? item(entry->index + 1) : nullptr;
}

void text_list::set_text(int index, const std::string& text) {
    text_list_entry* entry = item(index);
    if (entry == nullptr) return;
    entry->text = utf8_cut(text, text_bytes);
    entry->cut = entry->text.size() < text.size();
    update();
}

void text_list::clear() {
    // A running animation would otherwise go on moving the offset of the emptied list.
    stop_motion();
    items_.clear();
    selected_ = -1;
    offset_ = 0;
    emit value_changed();
    update();
}

// Signals even when the row was already selected, and does not scroll to it.
void text_list::select(int index) {
    if (index < 0 || index >= count()) return;
    selected_ = index;
    emit value_changed();
    update();
}

void text_list::scroll_to(int index) {
    if (index < 0 || index >= count()) return;
    // r is the row's top within the view. With rows of 20 and an offset of -50, row 2 is at -10
    // and still partly visible, so nothing moves; row 1 is at -30, wholly above, and is scrolled
    // to.
    const int r = index * row_height_ + offset_;
    if (r < 0 && 0 < r + row_height_) return; // partly visible at the top
    if (r >= 0 && r < view_height()) return;  // its top is in view
    stop_motion();
    // The row at the top, unless that leaves space below the last row.
    set_offset(std::max(-index * row_height_, bottom_offset()));
}

void text_list::page_up() {
    stop_motion();
    // In a view of 100 an offset of -130 goes to -30, and the next call stops at 0.
    set_offset(content_height() > view_height() ? std::min(0, offset_ + view_height()) : 0);
}

void text_list::page_down() {
    stop_motion();
    if (content_height() <= view_height()) return set_offset(0);
    set_offset(std::max(offset_ - view_height(), bottom_offset()));
}

void text_list::set_row_height(int pixels) {
    if (pixels <= 0) return;
    row_height_ = pixels;
    update();
}

int text_list::view_height() const {
    const QMargins m = contentsMargins();
    return std::max(0, height() - m.top() - m.bottom() - 1);
}

QRect text_list::content_rect() const {
    const QMargins m = contentsMargins();
    return {m.left(), m.top(), std::max(0, width() - m.left() - m.right()), view_height()};
}

int text_list::first_visible() const {
    // An offset of -45 with rows of 20 gives row 2, whose top 5 pixels are cut off. An
    // overscrolled list, with its offset above 0, starts at row 0.
    return offset_ > -row_height_ ? 0 : -offset_ / row_height_;
}

bool text_list::animating() const {
    return anim_->state() == QAbstractAnimation::Running;
}

// Does not limit the offset: a drag may pull the list past either end, and the other callers pass
// values already in range.
void text_list::set_offset(int offset) {
    if (offset == offset_) return;
    offset_ = offset;
    update();
}

void text_list::stop_motion() {
    anim_->stop();
    // settle and momentum connect different handlers to the same animation; without this the old
    // one would run along with the new. Stopping early does not signal finished, so the settle
    // time is reset by hand.
    anim_->disconnect(this);
    settle_duration_ = 0;
}

void text_list::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    stop_motion();
    pressed_ = true;
    dragging_ = false;
    press_y_ = last_y_ = e->position().toPoint().y();
    drag_start_offset_ = offset_;
    last_movement_ = 0;
}

void text_list::mouseMoveEvent(QMouseEvent* e) {
    if (!pressed_ || items_.empty()) return;
    const int y = e->position().toPoint().y();
    const int sum = y - press_y_;
    if (!dragging_) {
        if (std::abs(sum) < scroll_limit) return;
        // From here on the limit is taken off, so the rows do not jump.
        dragging_ = true;
        // With a limit of 10, a pointer 12 pixels below the press moves the rows by 2. The sign is
        // fixed when the drag starts, so turning back does not cause a jump.
        limit_used_ = sum > 0 ? scroll_limit : -scroll_limit;
    }
    last_movement_ = y - last_y_;
    last_y_ = y;
    set_offset(drag_start_offset_ + sum - limit_used_);
}

void text_list::mouseReleaseEvent(QMouseEvent* e) {
    if (!pressed_ || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        settle();
    } else {
        tap(e->position().toPoint().y());
    }
}

void text_list::hideEvent(QHideEvent* e) {
    pressed_ = false;
    // A hidden widget may get no release, so the drag ends here and an overscrolled list still
    // returns to its range.
    if (dragging_) {
        dragging_ = false;
        settle();
    }
    QWidget::hideEvent(e);
}

int text_list::row_at(int y) const {
    const int index = floor_div(y - content_rect().top() - offset_, row_height_);
    return index >= 0 && index < count() ? index : -1;
}

QString text_list::whole_text(int index) const {
    const text_list_entry* entry = item(index);
    if (entry == nullptr) return {};
    const QString text = QString::fromStdString(entry->text);
    // The mark shows that the stored text itself was shortened, apart from any shortening to the
    // row's width.
    return entry->cut ? text + QStringLiteral("…") : text;
}

QString text_list::shown_text(int index) const {
    return elide_line(font(), whole_text(index), content_rect().width() - text_indent);
}

// A shortened row shows whole as the tool tip.
bool text_list::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const int index = row_at(help->pos().y());
    const QString whole = whole_text(index);
    // A text cut on storing that fits the row gets no tool tip, since there is nothing more to
    // show.
    if (index >= 0 && shown_text(index) != whole)
        QToolTip::showText(help->globalPos(), whole, this);
    else
        QToolTip::hideText();
    return true;
}

void text_list::tap(int y) {
    const int index = row_at(y);
    if (index < 0) return; // below the last row: nothing
    select(index);
    emit tapped(index, item(index));
}

// The cases run from overscrolled to in range. With 300 pixels of rows in a view of 100, an offset
// of -220 leaves 20 pixels empty at the bottom and slides to -200. Rows that all fit go back to 0.
void text_list::settle() {
    if (offset_ > 0) return animate_to(0, settle_ms);
    if (offset_ < 0 && content_height() <= view_height()) return animate_to(0, fit_settle_ms);
    if (offset_ < 0 && offset_ + content_height() < view_height())
        return animate_to(view_height() - content_height(), settle_ms);
    start_momentum();
}

void text_list::animate_to(int target, int ms) {
    stop_motion();
    settle_duration_ = ms;
    anim_->setStartValue(offset_);
    anim_->setEndValue(target);
    anim_->setDuration(ms);
    // Connected after the values are set, so that setting them cannot move the list.
    connect(anim_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { set_offset(v.toInt()); });
    connect(anim_, &QVariantAnimation::finished, this, [this] { settle_duration_ = 0; });
    anim_->start();
}

void text_list::start_momentum() {
    stop_motion();
    if (last_movement_ == 0) return;
    // Doubles keep the fractions of the fading movement, which whole numbers would lose.
    anim_->setStartValue(static_cast<double>(last_movement_));
    anim_->setEndValue(0.0);
    anim_->setDuration(momentum_ms);
    step_clock_.start();
    step_carry_ = 0;
    connect(anim_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { momentum_step(v.toDouble()); });
    anim_->start();
}

// One step of momentum: the decaying movement, counted per 30 ms so the
// travel does not depend on how often the animation ticks.
void text_list::momentum_step(double movement) {
    const double elapsed = static_cast<double>(step_clock_.restart());
    // A movement of 12 after 16 ms gives 6.4 pixels: 6 are moved now and 0.4 waits for the next
    // tick, so slow motion is not rounded away.
    step_carry_ += movement * elapsed / momentum_step_ms;
    const int whole = static_cast<int>(step_carry_);
    step_carry_ -= whole;
    const int top = 0;
    const int bottom = bottom_offset();
    const int next = offset_ + whole;
    // Reaching an end ends the motion there, so momentum does not overscroll as a drag can.
    if (next >= top || next <= bottom) {
        set_offset(next >= top ? top : bottom);
        stop_motion();
        return;
    }
    set_offset(next);
}

void text_list::paintEvent(QPaintEvent*) {
    if (items_.empty()) return;
    const QRect c = content_rect();
    QPainter p(this);
    p.setClipRect(c);
    p.setFont(font());
    QColor separator = color565(palette::grey);
    separator.setAlpha(separator_opa);
    const QColor text = palette().color(QPalette::WindowText);
    for (int i = first_visible(); i < count(); ++i) {
        const int top = c.top() + offset_ + i * row_height_;
        if (top > c.bottom()) break;
        const QRect row(c.left(), top, c.width(), row_height_);
        if (i != count() - 1)
            p.fillRect(QRect(row.left(), row.bottom(), row.width(), 1), separator);
        // The fill leaves the row's last line to the separator, and row 0 also leaves its first
        // line free: rows of 20 are filled 19 pixels high, row 0 only 18.
        if (i == selected_)
            p.fillRect(QRect(QPoint(row.left(), row.top() + (i == 0 ? 1 : 0)),
                             QPoint(row.right(), row.bottom() - 1)),
                       color565(selected_color));
        p.setPen(text);
        draw_label_vcentered(p, row.adjusted(text_indent, 0, 0, 0), shown_text(i));
    }
}

} // namespace vk
