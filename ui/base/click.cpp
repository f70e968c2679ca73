/*
 * Calls a function when a widget is clicked. on_click() uses the clicked signal of a button and
 * puts a click_filter on any other widget, which follows a left press through the moves to its
 * release. Both kinds of handle are children of the widget and go with it.
 */
#include "ui/base/click.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

namespace vk {

namespace {

class click_filter : public QObject {
public:
    click_filter(QWidget* w, std::function<void()> fn)
        : QObject(w), widget_(w), fn_(std::move(fn)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != widget_) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends a double click in place of the second press; without this case the second of
        // two quick clicks would be lost.
        case QEvent::MouseButtonDblClick:
            return press(static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            move(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::MouseButtonRelease:
            return release(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool press(const QMouseEvent* e) {
        if (e->button() != Qt::LeftButton) return false;
        pressed_ = true;
        press_pos_ = e->position().toPoint();
        return true;
    }

    void move(const QMouseEvent* e) {
        // Once cancelled, the press stays cancelled even if the pointer comes back. With a drag
        // distance of 10, a move of 6 across and 4 down is enough.
        if (pressed_ && (e->position().toPoint() - press_pos_).manhattanLength() >=
                            QApplication::startDragDistance())
            pressed_ = false; // a drag, not a click
    }

    bool release(const QMouseEvent* e) {
        if (e->button() != Qt::LeftButton) return false;
        const bool click = pressed_ && widget_->rect().contains(e->position().toPoint());
        // Cleared before the callback, which may run an event loop of its own and must not find an
        // old press.
        pressed_ = false;
        if (click) fn_();
        return true;
    }

    QWidget* widget_;
    std::function<void()> fn_;
    bool pressed_ = false;
    QPoint press_pos_;
};

} // namespace

QObject* on_click(QWidget* w, std::function<void()> fn) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // An empty object that serves as the connection's context: deleting it disconnects the
        // handler while the button lives on.
        auto* handle = new QObject(button);
        QObject::connect(button, &QAbstractButton::clicked, handle, [fn = std::move(fn)] { fn(); });
        return handle;
    }
    return new click_filter(w, std::move(fn));
}

} // namespace vk
