#include "app/first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vk {

namespace {

class first_paint_watch : public QObject {
public:
    first_paint_watch(QWidget& window, bool quit) : QObject(&window), quit_(quit) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this); // only the first paint matters
            // Reported once the paint is done and on its way to the screen.
            QTimer::singleShot(0, this, [this] {
                std::printf("first frame\n");
                std::fflush(stdout);
                if (quit_) QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quit_;
};

} // namespace

void first_frame_report(QWidget& window) {
    const QByteArray mode = qgetenv("VKM50_FIRST_FRAME");
    if (mode.isEmpty()) return;
    new first_paint_watch(window, mode == "quit");
}

} // namespace vk
