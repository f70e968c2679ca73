// The protocol engine with everything it runs with, driven by the Qt event
// loop: the model (channels, parameter table, names), the transport, the media
// link, the engine timer, the wake path (received data runs a step at once)
// and, when asked for, the one-second supervisor.
//
// The engine sleeps while it has nothing to do: each time the event loop is
// about to wait, and after every step, the host asks the engine when it next
// has work (a cadence pass for writes, a read retry, a light or media timer)
// and arms the engine timer for that moment, or not at all. A change the user
// makes is therefore seen before the loop waits, and goes out at once when the
// 20 ms cadence allows.
//
// The GUI program and the command-line client both run the engine through
// this one object.
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "link/clock.h"
#include "link/dev_link.h"
#include "link/link_open.h"
#include "model/app_state.h"
#include "model/channel_model.h"
#include "model/engine_observer.h"
#include "model/health_log.h"
#include "model/media/media_link.h"
#include "model/name_slots.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/supervisor.h"

namespace vk {

constexpr int supervisor_period_ms = 1000;

// What the owner of the host adds to the supervisor's work (the user interface).
class host_hooks {
public:
    virtual ~host_hooks() = default;
    virtual bool device_list_shown() { return false; }
    virtual void show_loading_overlay() {}
    // The supervisor's full read after a new connection has been requested.
    virtual void full_read_started() {}
};

class engine_host : private supervisor_hooks {
public:
    // `observer` hears what the shown page hears; `hooks` may be null. The
    // supervisor's link up and down go out as the engine's link_online event.
    explicit engine_host(engine_observer& observer, host_hooks* hooks = nullptr);
    ~engine_host() override;
    engine_host(const engine_host&) = delete;
    engine_host& operator=(const engine_host&) = delete;

    // The model set-up: channel model, factory defaults, panel lights, mode
    // names (in the language chosen by now), media link.
    void model_setup();
    // Opens the transport of `config.link_type` and attaches it.
    void open_link(const link_config& config, const link_endpoints& endpoints = {});
    // Attaches a transport opened elsewhere (null: no transport).
    void attach(std::unique_ptr<link_port> port);

    // Enables the engine and starts its timer; with `supervise` also the
    // one-second supervisor (heartbeat watch, periodic polls, the full read
    // after each new connection), whose first run comes with the next
    // event-loop pass.
    void start(bool supervise);
    // Starts the supervisor of an engine started without it.
    void start_supervisor();
    void stop();

    // Runs one engine step as soon as the event loop is free; several wakes
    // before that step make one step.
    void engine_wake();
    void engine_step();
    // Runs after every engine step (the command-line client checks its
    // progress there).
    void set_step_hook(std::function<void()> hook) { step_hook_ = std::move(hook); }

    app_state& state() { return state_; }
    clock_source& clock() { return clock_; }
    param_table& table() { return table_; }
    name_slots& names() { return names_; }
    dev_link& link() { return link_; }
    protocol_engine& engine() { return engine_; }
    media_link& media() { return media_; }
    // The health figures with the transport in use and its peer.
    health_snapshot health_figures();
    // Records the link events in the rolling log file `path` from now on
    // (link.log in the user's data folder for the program); repeated events
    // are counted over `repeat_interval_ms` and written as one line.
    void open_link_log(const std::string& path,
                       uint32_t repeat_interval_ms = health_log::default_interval_ms);
    // The user lets the mixer go (the device list opens): no peer, nothing
    // requested or awaited, not connected. This is the user's choice, not a
    // loss: the watchdog does not report it, and the next connection is a
    // first one, not a reconnect.
    void link_release();
    // "UDP 127.0.0.1:8086", "TCP 127.0.0.1:8087", "serial /dev/ttyUSB0", "demo".
    std::string link_text() const;

private:
    void tick_1s();
    // Arms the engine timer for the engine's next work, or stops it.
    void schedule();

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

    host_hooks* hooks_;
    app_state state_;
    steady_clock_source clock_;
    channel_model channels_;
    param_table table_{channels_};
    name_slots names_;
    dev_link link_{state_.dumps, state_.link_type, clock_};
    protocol_engine engine_;
    media_link media_;
    // The timers also serve as the context of queued calls: nothing queued
    // runs after the host is gone. The engine timer is re-armed after every
    // step for the moment the next cadence pass is due.
    QTimer engine_timer_;
    QTimer supervisor_timer_;
    std::function<void()> step_hook_;
    bool wake_pending_ = false;
    std::unique_ptr<rolling_log> link_log_;
    std::unique_ptr<health_log> link_log_sink_;
    std::string serial_port_;
    uint16_t tcp_port_ = datacenter_port;
};

} // namespace vk
