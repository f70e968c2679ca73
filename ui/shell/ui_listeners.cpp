#include "ui/shell/ui_listeners.h"

#include "ui/kit/page_view.h"
#include "ui/shell/identity_message.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/notice_toast.h"

namespace vk {

ui_listeners::ui_listeners(engine_events& events) {
    connections_.push_back(events.fader_level.connect([](int kind, int n, double value) {
        nav_bar_fader_changed(nav_bar_get(), kind, n, value);
    }));
    connections_.push_back(
        events.identity_refused.connect([](const char* text) { identity_message_show(text); }));
    connections_.push_back(events.read_finished.connect([] { loading_overlay_close(); }));
    connections_.push_back(events.notice.connect([](const notice& n) { notice_show(n); }));
    // Unlocked: the shown page asks again for what it shows, which the mixer
    // may have changed while the program was held back.
    connections_.push_back(events.lock_changed.connect([](bool locked) {
        if (!locked) ui_request_shown_params();
    }));
}

} // namespace vk
