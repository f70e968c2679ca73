/*
 * Scrolls a row of widgets sideways, by dragging or by an animation on the hidden horizontal
 * scroll bar's value. The bar holds the only scroll position, so drags, animations and the
 * can_scroll queries all agree. An event filter on the viewport turns left-button presses into
 * drags, and one on the row reports its size changes. A press or a new scroll request stops a
 * running animation first, so two movements never compete for the bar.
 */
#include "ui/base/hscroll_area.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace vk {

hscroll_area::hscroll_area(QWidget* parent) : QScrollArea(parent), row_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    // A hidden bar still keeps the value and range that the scrolling works on.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // Tab goes to the controls in the row, not to the row itself; the desktop
    // keys scroll it by selecting strips.
    setFocusPolicy(Qt::NoFocus);
    setWidget(row_);
    // Whatever lies behind the area shows between and through the children
    // (setWidget turns the fill on).
    row_->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    viewport()->installEventFilter(this);
    row_->installEventFilter(this);
    animation_ = std::make_unique<QPropertyAnimation>(horizontalScrollBar(), "value");
    animation_->setDuration(animation_ms);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_.get(), &QPropertyAnimation::finished, this, &hscroll_area::scroll_ended);
}

int hscroll_area::scroll_x() const {
    return horizontalScrollBar()->value();
}

bool hscroll_area::can_scroll_left() const {
    return scroll_x() > horizontalScrollBar()->minimum();
}

bool hscroll_area::can_scroll_right() const {
    return scroll_x() < horizontalScrollBar()->maximum();
}

void hscroll_area::scroll_into_view(QWidget* child, bool animate) {
    QScrollBar* bar = horizontalScrollBar();
    // The geometry is relative to the child's parent, so it matches scroll positions only for a
    // direct child of the row.
    const QRect r = child->geometry();
    int target = bar->value();
    // QRect::right() is the last pixel inside, hence the + 1. With a 300-pixel viewport at scroll
    // 0, a child at 280 that is 80 wide ends at 360, so the target is 60.
    if (r.right() + 1 > target + viewport()->width()) target = r.right() + 1 - viewport()->width();
    // Tested last so that a child wider than the viewport shows its left edge.
    if (r.left() < target) target = r.left();
    target = std::clamp(target, bar->minimum(), bar->maximum());
    animation_->stop();
    if (!animate || target == bar->value()) {
        bar->setValue(target);
        // No animation runs on this path, so its finished signal cannot report the end.
        emit scroll_ended();
        return;
    }
    animation_->setStartValue(bar->value());
    animation_->setEndValue(target);
    animation_->start();
}

bool hscroll_area::animating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void hscroll_area::finish_animation() {
    // Jumping to the full duration sets the end value and finishes the animation, which emits
    // scroll_ended(); stop() would leave the row midway.
    if (animating()) animation_->setCurrentTime(animation_->duration());
}

bool hscroll_area::eventFilter(QObject* watched, QEvent* e) {
    if (watched == row_ && e->type() == QEvent::Resize) emit area_resized();
    if (watched == viewport()) return drag_event(e);
    return QScrollArea::eventFilter(watched, e);
}

// Presses no child took arrive here; a move past the drag distance scrolls.
bool hscroll_area::drag_event(QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        animation_->stop();
        pressed_ = true;
        dragging_ = false;
        press_x_ = qRound(m->globalPosition().x());
        press_scroll_ = scroll_x();
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!pressed_) return false;
        const int dx = qRound(m->globalPosition().x()) - press_x_;
        if (!dragging_ && std::abs(dx) >= QApplication::startDragDistance()) dragging_ = true;
        // Measured from the press, not from the last move: pressed at x 500 with scroll 100, a
        // pointer at 440 gives dx -60 and scroll 160.
        if (dragging_) horizontalScrollBar()->setValue(press_scroll_ - dx);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!pressed_) return false;
        pressed_ = false;
        // A press released without passing the drag distance moved nothing and reports no end.
        if (dragging_) emit scroll_ended();
        dragging_ = false;
        return true;
    }
    default:
        return false;
    }
}

void hscroll_area::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    emit area_resized();
}

} // namespace vk
