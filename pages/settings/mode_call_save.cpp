/*
 * Runs a mode call or save as a timer-driven wait. start() hands the request to the engine and
 * starts the ticks; each tick looks for the confirmation first, then compares the tick count with
 * the two thresholds. succeed() and fail() both stop the timer.
 */
#include "pages/settings/mode_call_save.h"

#include <cstdio>

#include "model/protocol_engine.h"
#include "pages/settings/scene_busy.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"

namespace vk {

namespace {

QString with_mode(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, tr(format), n);
    return QString::fromUtf8(text);
}

} // namespace

mode_call_save::mode_call_save(protocol_engine& engine, scene_busy& busy)
    : engine_(engine), busy_(busy) {
    timer_.setInterval(tick_ms);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

bool mode_call_save::pending() const {
    // The timer alone is not enough: fail() stops it, yet a request the engine still holds must
    // keep start() from sending another.
    return timer_.isActive() || engine_.mode_recall_pending() != 0 ||
           engine_.mode_save_pending() != 0;
}

bool mode_call_save::start(kind k, int n) {
    if (pending()) return false;
    busy_.release(scene_busy::mode_command); // the failure of the last one, if it still shows
    kind_ = k;
    mode_ = n;
    ticks_ = 0;
    if (k == kind::call)
        engine_.mode_recall(n);
    else
        engine_.mode_save(n);
    timer_.start();
    return true;
}

bool mode_call_save::confirmed() {
    mode_command& command = kind_ == kind::call ? engine_.recall() : engine_.save();
    if (!command.done()) return false;
    // The flag is cleared once read, so this confirmation cannot be taken for that of the next
    // command.
    command.clear_done();
    return true;
}

void mode_call_save::tick() {
    if (confirmed()) return succeed();
    // The count is compared before it grows: the first tick sees 0, so 4 is the fifth tick (500
    // ms) and 49 the fiftieth (5 s). An overlay already held at the fifth tick is left alone.
    if (ticks_ == busy_tick && !busy_.held())
        busy_.hold(scene_busy::mode_command,
                   with_mode(kind_ == kind::call ? "调用模式%d..." : "保存到模式%d...", mode_),
                   theme::white);
    if (ticks_ >= fail_tick) return fail();
    ++ticks_;
}

void mode_call_save::succeed() {
    timer_.stop();
    const QFont font = font_24();
    toast_show(ui_tr(kind_ == kind::call ? "调用成功!" : "保存成功!"), theme::green,
               success_toast_ms, &font);
    busy_.release(scene_busy::mode_command);
}

// The failure stays on the overlay for a second.
void mode_call_save::fail() {
    timer_.stop();
    busy_.hold(scene_busy::mode_command, ui_tr(kind_ == kind::call ? "调用失败!" : "保存失败!"),
               theme::red);
    // With this object as context, Qt drops the call if the object is destroyed first.
    QTimer::singleShot(fail_message_ms, this, [this] {
        if (timer_.isActive()) return; // a new call or save runs now
        busy_.release(scene_busy::mode_command);
        busy_.clear_idle_message();
    });
}

} // namespace vk
