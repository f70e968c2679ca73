#include "platform/surface_application.h"

namespace vk {

bool is_user_input(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

surface_application::surface_application(int& argc, char** argv) : QApplication(argc, argv) {}

bool surface_application::set_input_observer(input_observer* observer) {
    auto* app = dynamic_cast<surface_application*>(QCoreApplication::instance());
    if (app == nullptr) return false;
    app->observer_ = observer;
    return true;
}

void surface_application::remove_input_observer(const input_observer* observer) {
    auto* app = dynamic_cast<surface_application*>(QCoreApplication::instance());
    if (app != nullptr && app->observer_ == observer) app->observer_ = nullptr;
}

// Only the outermost delivery counts: Qt hands a window's event on to the
// widget under the mouse, or to its parents, through here again.
bool surface_application::notify(QObject* receiver, QEvent* e) {
    if (observer_ == nullptr || depth_ > 0 || e == nullptr || !is_user_input(e->type()))
        return QApplication::notify(receiver, e);
    input_observer* observer = observer_;
    struct delivery {
        surface_application& app;
        input_observer* observer;
        const QEvent& event;
        ~delivery() {
            --app.depth_;
            // The observer may have gone while the event ran (the window closed).
            if (app.observer_ == observer) observer->input_ends(event);
        }
    };
    observer->input_begins(*e);
    ++depth_;
    const delivery d{*this, observer, *e};
    return QApplication::notify(receiver, e);
}

} // namespace vk
