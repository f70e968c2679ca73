/*
 * Starts a single-shot timer tied to the application object, whose thread runs the function.
 */
#include "ui/base/call_later.h"

#include <QCoreApplication>
#include <QTimer>

namespace vk {

void call_later(std::function<void()> fn, int delay_ms) {
    QTimer::singleShot(delay_ms, QCoreApplication::instance(), std::move(fn));
}

} // namespace vk
