#include "ui/widgets/focus_frame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"

namespace vk {

focus_frame::focus_frame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    obj_set_ignore_layout(this);
    hide();
}

void focus_frame::follow(QWidget* target) {
    if (target_ != nullptr) target_->removeEventFilter(this);
    target_ = target;
    if (target == nullptr) {
        hide();
        return;
    }
    setParent(target);
    obj_set_ignore_layout(this);
    target->installEventFilter(this);
    fit();
    show();
    raise();
}

void focus_frame::fit() {
    if (target_ != nullptr) setGeometry(target_->rect());
}

bool focus_frame::eventFilter(QObject* watched, QEvent* e) {
    if (watched == target_ && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)) {
        fit();
        raise();
    }
    return QWidget::eventFilter(watched, e);
}

// The band the outline is drawn in, its antialiased edge included.
void focus_frame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    constexpr int band = line_width + 1;
    setMask(QRegion(rect()) - QRegion(rect().adjusted(band, band, -band, -band)));
}

void focus_frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color565(theme::focus), line_width);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal inset = line_width / 2.0;
    p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

// Named outside this file only by the shell context, which holds it.
class keyboard_focus_tracker : public QObject {
public:
    explicit keyboard_focus_tracker(QWidget* surface) : QObject(surface), surface_(surface) {
        qApp->installEventFilter(this);
    }
    focus_frame* frame() { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) on_focus(qobject_cast<QWidget*>(watched), e);
        return QObject::eventFilter(watched, e);
    }

private:
    // When the focused control is hidden, Qt moves the focus on with the Tab
    // reason too: that move is not the user's and shows no frame (it would
    // otherwise outline the whole window after the device list closes).
    void on_focus(QWidget* w, QEvent* e) {
        if (w == nullptr) return;
        const QPointer<QWidget> from = last_;
        last_ = w;
        if (surface_ == nullptr || !surface_->isAncestorOf(w)) return;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        const bool from_keys = tab && (from == nullptr || from->isVisible());
        if (frame_ == nullptr) frame_ = new focus_frame(surface_);
        frame_->follow(from_keys ? w : nullptr);
    }

    QPointer<QWidget> surface_;
    QPointer<focus_frame> frame_;
    QPointer<QWidget> last_; // the widget that had the focus before
};

void focus_frame_track_keyboard(QWidget* surface) {
    shell_context* shell = shell_current();
    if (shell == nullptr) return;
    delete shell->focus_tracker.data();
    shell->focus_tracker = new keyboard_focus_tracker(surface);
}

focus_frame* keyboard_focus_frame() {
    const shell_context* shell = shell_current();
    keyboard_focus_tracker* t = shell != nullptr ? shell->focus_tracker.data() : nullptr;
    return t != nullptr ? t->frame() : nullptr;
}

} // namespace vk
