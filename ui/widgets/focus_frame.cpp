#include "ui/widgets/focus_frame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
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
//
// Only a focus that a Tab or Shift+Tab press moves is framed. Qt gives the
// Tab reason to moves of its own too (the focused control hidden or deleted
// when the device list closes, a page is left or ENTER confirms), and those
// would frame whatever takes the focus, up to the whole window.
class keyboard_focus_tracker : public QObject {
public:
    explicit keyboard_focus_tracker(QWidget* surface) : QObject(surface), surface_(surface) {
        qApp->installEventFilter(this);
    }
    focus_frame* frame() { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            tab_down_ = is_tab(*static_cast<QKeyEvent*>(e));
            break;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
            tab_down_ = false;
            break;
        case QEvent::FocusIn:
            on_focus(qobject_cast<QWidget*>(watched), *static_cast<QFocusEvent*>(e));
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    static bool is_tab(const QKeyEvent& key) {
        return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    }

    void on_focus(QWidget* w, const QFocusEvent& e) {
        if (w == nullptr || surface_ == nullptr || !surface_->isAncestorOf(w)) return;
        const bool tab_reason =
            e.reason() == Qt::TabFocusReason || e.reason() == Qt::BacktabFocusReason;
        if (frame_ == nullptr) frame_ = new focus_frame(surface_);
        frame_->follow(tab_reason && tab_down_ ? w : nullptr);
    }

    QPointer<QWidget> surface_;
    QPointer<focus_frame> frame_;
    bool tab_down_ = false; // a Tab press is being handled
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
