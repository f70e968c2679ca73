/*
 * Routes the mixer's events to the three dialogs: a lock change goes to the lock form, a changed
 * password closes its dialog, and a factory reset is finished the same way whether it succeeded or
 * failed.
 */
#include "pages/settings/admin_dialogs.h"

#include "model/protocol_engine.h"
#include "ui/base/ui_surface.h"
#include "ui/kit/page_services.h"

namespace vk {

admin_dialogs::admin_dialogs(page_services& s) : password_(s), lock_(s), reset_(s) {
    engine_events& events = s.engine.events();
    // The handlers use the dialogs through `this`; connections_ is declared last, so it is
    // destroyed before them.
    connections_.push_back(
        events.lock_changed.connect([this](bool locked) { lock_.lock_state_changed(locked); }));
    connections_.push_back(events.password_changed.connect([this] { password_.close(); }));
    connections_.push_back(events.factory_reset_done.connect([this] { reset_.finished(); }));
    connections_.push_back(events.factory_reset_failed.connect([this] { reset_.finished(); }));
}

void admin_dialogs::change_password_open() {
    // The QPointer turns null when the view is deleted, and the dialog then opens over the whole
    // surface.
    QWidget* parent = system_view_ != nullptr ? system_view_.data() : ui_surface();
    if (parent != nullptr) password_.open(parent);
}

void admin_dialogs::close_on_enter() {
    // The lock form is left alone, so entering the view does not dismiss it.
    password_.close();
    reset_.close();
}

} // namespace vk
