/*
 * Turns event-loop activity into engine steps and serves the supervisor. Wakes, the engine timer
 * and the loop's aboutToBlock signal lead to engine_step or schedule, and a step re-arms the
 * single-shot timer from next_step_ms. Once a second tick_1s passes this object to
 * supervisor_tick, whose calls come back through the private hook methods and go on to the table,
 * the engine, the link or the owner's hooks. state_.engine_enabled gates both stepping and arming,
 * so no engine step runs before start or after stop.
 */
#include "host/engine_host.h"

#include <QAbstractEventDispatcher>
#include <QHostAddress>

#include "model/factory_defaults.h"

namespace vk {

engine_host::engine_host(engine_observer& observer, host_hooks* hooks)
    : hooks_(hooks), engine_(state_, table_, names_, link_, clock_, observer),
      media_(state_, clock_,
             [this](const uint8_t* frame, size_t size) { return link_.link_send(frame, size); }) {
    // A step at exactly the moment the cadence is due. A periodic timer drifts
    // against the cadence: a tick that comes a little early finds it not yet
    // due and leaves the writes waiting for one more period.
    engine_timer_.setTimerType(Qt::PreciseTimer);
    engine_timer_.setSingleShot(true);
    QObject::connect(&engine_timer_, &QTimer::timeout, [this] { engine_step(); });
    supervisor_timer_.setInterval(supervisor_period_ms);
    QObject::connect(&supervisor_timer_, &QTimer::timeout, [this] { tick_1s(); });
    engine_.set_wake([this] { engine_wake(); });
    // instance() is null while the thread has no event dispatcher; a host built that early re-arms
    // only after its own steps.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
        QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &engine_timer_,
                         [this] { schedule(); });
}

// The engine holds plain pointers to media_ and, through health(), to link_log_sink_. Both members
// are declared after engine_ and destroyed before it, so the pointers are cleared first.
engine_host::~engine_host() {
    engine_.health().set_sink(nullptr);
    engine_.set_media(nullptr);
}

void engine_host::model_setup() {
    channels_.chan_build();
    defaults_load(table_);
    engine_.lights().lights_clear();
    names_ = name_slots();
    media_.media_init();
    engine_.set_media(&media_);
    engine_.keys().set_media_source([this] { return media_.media_source(); });
    // Player commands are the user's changes too: the table's write gate decides.
    media_.media_set_command_gate([this] { return table_.edit_allowed(); });
}

void engine_host::open_link(const link_config& config, const link_endpoints& endpoints) {
    state_.link_type = config.link_type;
    serial_port_ = config.serial_port;
    tcp_port_ = endpoints.tcp_port;
    attach(link_open(
        config, state_.dumps, clock_, [this] { engine_wake(); }, endpoints));
}

void engine_host::attach(std::unique_ptr<link_port> port) {
    link_.attach(std::move(port));
}

void engine_host::start(bool supervise) {
    state_.engine_enabled = true;
    engine_timer_.start(0);
    if (supervise) start_supervisor();
}

void engine_host::start_supervisor() {
    // A second call must not restart the period or queue another immediate tick.
    if (supervisor_timer_.isActive()) return;
    QTimer::singleShot(0, &supervisor_timer_, [this] { tick_1s(); });
    supervisor_timer_.start();
}

void engine_host::stop() {
    state_.engine_enabled = false;
    engine_timer_.stop();
    supervisor_timer_.stop();
}

void engine_host::engine_wake() {
    if (wake_pending_) return;
    wake_pending_ = true;
    // Queued even within one thread, so a wake raised during a step never nests a second step
    // inside it.
    QMetaObject::invokeMethod(
        &engine_timer_,
        [this] {
            // Cleared before the step: a wake arriving while it runs then queues a further step
            // instead of being swallowed.
            wake_pending_ = false;
            engine_step();
        },
        Qt::QueuedConnection);
}

void engine_host::engine_step() {
    // A wake queued before stop() can still arrive here afterwards.
    if (!state_.engine_enabled) return;
    engine_.engine_step();
    schedule();
    if (step_hook_) step_hook_();
}

void engine_host::schedule() {
    if (!state_.engine_enabled) return;
    const uint32_t next = engine_.next_step_ms();
    // engine_idle is a marker, not a delay, so it is tested before the conversion to int.
    if (next == engine_idle) {
        engine_timer_.stop();
        return;
    }
    const int ms = static_cast<int>(next);
    // An earlier moment replaces a later one; a timer already due sooner stays.
    if (engine_timer_.isActive() && engine_timer_.remainingTime() <= ms) return;
    // With 15 ms left, a next step in 4 ms restarts the timer at 4, while one in 20 ms has already
    // returned above; the earlier firing merely steps and re-arms.
    engine_timer_.start(ms);
}

void engine_host::tick_1s() {
    supervisor_tick(state_, clock_.now_ms(), *this);
    engine_.health().tick();
}

bool engine_host::device_list_shown() {
    return hooks_ != nullptr && hooks_->device_list_shown();
}
void engine_host::request_id(uint16_t id) {
    table_.param_request(id);
}
void engine_host::request_range(uint16_t first, uint16_t last) {
    table_.param_request_range(first, last);
}
void engine_host::open_link_log(const std::string& path, uint32_t repeat_interval_ms) {
    // Order matters: the old sink is detached before it is destroyed, and destroyed before the log
    // it was built on is replaced.
    engine_.health().set_sink(nullptr);
    link_log_sink_.reset();
    link_log_ = std::make_unique<rolling_log>(path);
    link_log_sink_ = std::make_unique<health_log>(*link_log_, repeat_interval_ms);
    engine_.health().set_sink(link_log_sink_.get());
}

void engine_host::link_release() {
    link_.set_peer(0);
    state_.connected = false;
    state_.was_connected = false;
    engine_.clear_requests();
    engine_.admin().forget_pending();
    engine_.health().link_closed();
}

health_snapshot engine_host::health_figures() {
    health_snapshot s = engine_.health().snapshot();
    s.link = link_text();
    return s;
}

std::string engine_host::link_text() const {
    // Peer 0 means no peer, so after link_release a UDP link reads just "UDP".
    const auto endpoint = [this](const char* kind) {
        if (link_.peer() == 0) return std::string(kind);
        return std::string(kind) + " " + QHostAddress(link_.peer()).toString().toStdString() + ":" +
               std::to_string(link_.peer_port());
    };
    switch (state_.link_type) {
    case link_serial:
        return "serial " + serial_port_;
    case link_udp:
        return endpoint("UDP");
    case link_tcp:
        return "TCP 127.0.0.1:" + std::to_string(tcp_port_);
    case link_demo:
        return "demo";
    default:
        return "none";
    }
}

void engine_host::show_loading_overlay() {
    if (hooks_ != nullptr) hooks_->show_loading_overlay();
}
void engine_host::set_link_online(bool online) {
    if (online)
        engine_.health().link_up(link_text());
    else
        engine_.health().link_down();
    // Sent last, so an observer asking for the health figures finds the change already recorded.
    engine_.events().link_online(online);
}
void engine_host::send_identity_request() {
    engine_.identity_request();
}
void engine_host::schedule_full_read(uint32_t delay_ms) {
    // supervisor_full_read is handed state_ only when the delay has passed, so it works on the
    // state of that moment.
    QTimer::singleShot(static_cast<int>(delay_ms), &supervisor_timer_,
                       [this] { supervisor_full_read(state_, *this); });
}
void engine_host::close_transport() {
    link_.link_close();
}
void engine_host::request_full_read() {
    engine_.param_request_all();
    if (hooks_ != nullptr) hooks_->full_read_started();
}

} // namespace vk
