/*
 * Folds a burst of queue() calls into one run from the event loop.
 */
#include "ui/base/deferred_call.h"

#include <QTimer>

namespace vk {

void deferred_call::queue() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, context_, [this] {
        // Cleared first, so fn_ can queue the next run.
        pending_ = false;
        fn_();
    });
}

} // namespace vk
