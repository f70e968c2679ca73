/*
 * Builds the shared settings objects and connects the engine's scene keys to the desk and its idle
 * event to the copier.
 */
#include "pages/settings/settings_state.h"

#include "model/protocol_engine.h"
#include "ui/kit/page_services.h"

namespace vk {

settings_state::settings_state(page_services& s, settings_env& env)
    : env_(env), desk_(s, env), copier_(s.table, [&s](uint16_t id) { nav_fader_follow(s, id); }),
      dialogs_(s) {
    // From here on env points into this object, so it must not be used for dialogs after this
    // object is gone.
    if (env_.system == nullptr) env_.system = &dialogs_;
    engine_events& events = s.engine.events();
    scene_keys_ = events.scene_key.connect([this](scene_key_press& k) {
        k.accepted = k.save ? desk_.save_step(k.index) : desk_.call_step(k.index);
    });
    writes_idle_ = events.writes_idle.connect([this] { copier_.writes_sent(); });
}

} // namespace vk
