#include "app/application.h"

#include <QElapsedTimer>

#include "link/link_config.h"
#include "platform/surface_window.h"
#include "ui/ui_root.h"

namespace vk {

application::application() = default;

application::~application() {
    if (mixer_context_installed() == &mixer_) mixer_context_install(nullptr);
}

uint32_t application::now_ms() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

void application::setup(surface_window& window) {
    host_.model_setup();
    host_.open_link(link_config_from_env());
    mixer_context_install(&mixer_);
    window.set_root(ui_setup(&window, state().nav_bar_enabled));
    connect(&window, &surface_window::encoder_step, this, &application::on_encoder_step);
    host_.start(true);
}

void application::on_encoder_step(int step) {
    engine().keys().encoder_event(0, step);
}

} // namespace vk
