// What the settings views share and keep from start-up on: the scenes desk
// (the panel's scene keys work before the scenes view was ever shown), the
// channel copy (no longer busy once the engine has sent every write) and the
// password, lock and factory-reset dialogs (the lock form appears whenever
// the mixer reports itself locked). The shell keeps one for the run; tests
// make their own.
#pragma once

#include "base/signal.h"
#include "model/channel_copy.h"
#include "pages/settings/admin_dialogs.h"
#include "pages/settings/scene_desk.h"

namespace vk {

struct page_services;
struct settings_env;

class settings_state {
public:
    // Unless `env` names dialogs of its own, the system view's buttons open
    // the dialogs kept here.
    settings_state(page_services& s, settings_env& env);
    settings_state(const settings_state&) = delete;
    settings_state& operator=(const settings_state&) = delete;

    settings_env& env() { return env_; }
    scene_desk& desk() { return desk_; }
    channel_copy& copier() { return copier_; }
    admin_dialogs& dialogs() { return dialogs_; }

private:
    settings_env& env_;
    scene_desk desk_;
    channel_copy copier_;
    admin_dialogs dialogs_;
    scoped_connection scene_keys_;
    scoped_connection writes_idle_;
};

} // namespace vk
