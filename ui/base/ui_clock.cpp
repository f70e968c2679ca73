/*
 * Starts one timer on the first call and returns its elapsed milliseconds cut to 32 bits.
 */
#include "ui/base/ui_clock.h"

#include <QElapsedTimer>

namespace vk {

uint32_t ui_now_ms() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

} // namespace vk
