/*
 * Hosts one root widget that fills the window and turns wheel and key events into the encoder_step
 * and ui_key signals. Wheel events are caught by a filter on the whole application, whereas keys
 * arrive only when the focused child has left them unhandled.
 */
#include "platform/surface_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

namespace vk {

surface_window::surface_window(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(surface_width, surface_height);
    setFocusPolicy(Qt::StrongFocus);
    // The wheel drives the encoder everywhere in the window, so it is taken
    // before any child widget sees it.
    qApp->installEventFilter(this);
}

void surface_window::set_root(QWidget* root) {
    root_ = root;
    root_->setParent(this);
    root_->setGeometry(rect());
    // setParent hides a widget, so it must be shown again.
    root_->show();
}

bool screen_fits_surface() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen to measure, the surface counts as fitting.
    if (screen == nullptr) return true;
    const QSize size = screen->size();
    return size.width() >= surface_width && size.height() >= surface_height;
}

void surface_window::show_on_screen() {
    if (!screen_fits_surface()) {
        showMaximized();
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->geometry();
        move(avail.x() + (avail.width() - width()) / 2,
             avail.y() + (avail.height() - height()) / 2);
    }
    show();
}

bool surface_window::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sees the events of all objects. isAncestorOf is false across windows, so a
        // dialog opened over this one keeps its own wheel scrolling.
        if (w != nullptr && (w == this || isAncestorOf(w))) {
            const int steps = wheel_.feed(static_cast<QWheelEvent*>(event)->angleDelta().y());
            for (int i = 0; i < (steps < 0 ? -steps : steps); ++i)
                emit encoder_step(steps < 0 ? -1 : 1);
            // Consumed even when no whole notch is complete, or a child would scroll on the
            // partial movement.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void surface_window::keyPressEvent(QKeyEvent* event) {
    const uint32_t key = ui_key_from_virtual(virtual_key_from_qt(event->key()));
    if (key == ui_key_none) {
        // The base class ignores the event, which lets Qt offer it to a parent.
        QWidget::keyPressEvent(event);
        return;
    }
    emit ui_key(key);
}

void surface_window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (root_ != nullptr) root_->setGeometry(rect());
}

} // namespace vk
