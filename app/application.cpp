#include "app/application.h"

#include <QElapsedTimer>

#include "link/link_config.h"
#include "link/link_open.h"
#include "model/factory_defaults.h"
#include "platform/surface_window.h"
#include "ui/ui_root.h"

namespace vk {

application::application() {
    engine_timer_.setInterval(engine_period_ms);
    connect(&engine_timer_, &QTimer::timeout, this, &application::engine_step);
    supervisor_timer_.setInterval(supervisor_period_ms);
    connect(&supervisor_timer_, &QTimer::timeout, this, &application::tick_1s);
}

uint32_t application::now_ms() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

void application::setup_model() {
    channels_.chan_build();
    defaults_load(table_);
    engine_.lights().lights_clear();
    names_ = name_slots(); // mode names in the language chosen by now
    media_.media_init();
    engine_.set_media(&media_);
    engine_.keys().set_media_source([this] { return media_.media_source(); });
    const link_config config = link_config_from_env();
    state_.link_type = config.link_type;
    link_.attach(link_open(state_, config, clock_, [this] { engine_wake(); }));
}

void application::setup(surface_window& window) {
    setup_model();
    window.set_root(ui_setup(&window, state_.nav_bar_enabled));
    connect(&window, &surface_window::encoder_step, this, &application::on_encoder_step);
    state_.engine_enabled = true;
    engine_timer_.start();
    // The supervisor's first run comes with the next event-loop pass.
    QTimer::singleShot(0, this, &application::tick_1s);
    supervisor_timer_.start();
}

void application::engine_wake() {
    if (wake_pending_) return;
    wake_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            wake_pending_ = false;
            engine_step();
        },
        Qt::QueuedConnection);
}

void application::on_encoder_step(int step) {
    engine_.keys().encoder_event(0, step);
}

void application::engine_step() {
    if (state_.engine_enabled) engine_.engine_step();
}

void application::tick_1s() {
    supervisor_tick(state_, clock_.now_ms(), *this);
}

bool application::device_list_shown() {
    return false;
}
void application::request_id(uint16_t id) {
    table_.param_request(id);
}
void application::request_range(uint16_t first, uint16_t last) {
    table_.param_request_range(first, last);
}
void application::show_loading_overlay() {}
void application::set_link_online(bool) {}
void application::send_identity_request() {
    engine_.identity_request();
}
void application::schedule_full_read(uint32_t delay_ms) {
    QTimer::singleShot(static_cast<int>(delay_ms), this,
                       [this] { supervisor_full_read(state_, *this); });
}
void application::close_transport() {
    link_.link_close();
}
void application::request_full_read() {
    engine_.param_request_all();
}

} // namespace vk
