// The application object: owns the process-wide state, runs the application
// set-up, drives the protocol engine from the Qt event loop and runs the
// one-second supervisor.
#pragma once

#include <QObject>
#include <QTimer>

#include "link/clock.h"
#include "link/dev_link.h"
#include "model/app_state.h"
#include "model/media/media_link.h"
#include "model/name_slots.h"
#include "model/supervisor.h"
#include "ui/ui_observer.h"

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"

namespace vk {

class surface_window;

// Main-loop cadence: the engine runs at least this often; received data runs it
// at once.
constexpr int engine_period_ms = 20;
constexpr int supervisor_period_ms = 1000;

class application : public QObject, private supervisor_hooks {
    Q_OBJECT
public:
    application();

    app_state& state() { return state_; }
    param_table& table() { return table_; }
    protocol_engine& engine() { return engine_; }

    // The application set-up: model, transport, UI; ends with the engine enabled
    // and the supervisor started. `window` receives the root widget.
    void setup(surface_window& window);

    // Wakes the main loop: one engine step runs as soon as the event loop is
    // free. Called by receive paths and by the engine itself.
    void engine_wake();

    // One wheel notch of the surface: the encoder event of encoder 0.
    void on_encoder_step(int step);

    // Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
    static uint32_t now_ms();

private:
    // The model steps of the set-up: channel model, factory defaults, panel
    // lights, mode names, then the transport.
    void setup_model();
    void engine_step();
    void tick_1s();

    // supervisor_hooks
    bool device_list_shown() override;
    void request_id(uint16_t id) override;
    void request_range(uint16_t first, uint16_t last) override;
    void show_loading_overlay() override;
    void set_link_online(bool online) override;
    void send_identity_request() override;
    void schedule_full_read(uint32_t delay_ms) override;
    void close_transport() override;
    void request_full_read() override;

    // The engine's clock: the same tick count as now_ms().
    class tick_clock : public clock_source {
    public:
        uint32_t now_ms() override { return application::now_ms(); }
    };

    app_state state_;
    tick_clock clock_;
    channel_model channels_;
    param_table table_{channels_};
    name_slots names_;
    dev_link link_{state_, clock_};
    // What the pages hear from the engine.
    ui_observer ui_events_;
    protocol_engine engine_{state_, table_, names_, link_, clock_, ui_events_};
    media_link media_{state_, clock_, [this](const uint8_t* frame, size_t size) {
                          return link_.link_send(frame, size);
                      }};
    QTimer engine_timer_;
    QTimer supervisor_timer_;
    bool wake_pending_ = false;
};

} // namespace vk
