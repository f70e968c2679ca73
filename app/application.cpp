/*
 * Joins the engine host to the user interface and forwards what happens on one side to the other.
 * The constructor fills the structures the pages share, and setup then opens the link, builds the
 * pages and the root widget, connects input, opens the device list and starts the host, in that
 * order. Engine events come back through listen_to_engine to the navigation bar, the undo history
 * and the offline marking. The device list calls in through its hooks to release a link, scan, or
 * choose a new peer.
 */
#include "app/application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include "app/key_control.h"
#include "app/page_table.h"
#include "app/settings_file.h"
#include "base/console_log.h"
#include "link/link_config.h"
#include "platform/input_map.h"
#include "platform/surface_window.h"
#include "ui/base/input_gate.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/ui_root.h"

namespace vk {

// Nothing is opened or started here. services_ and settings_ receive pointers to sibling members,
// so the pages that setup builds later work with one history, one shell and one clock.
application::application() {
    settings_.clock = &host_.clock();
    settings_.dialogs = &file_dialogs_;
    settings_.read_lang = [] { return settings_read_lang(); };
    settings_.write_lang = [](const std::string& lang) { return settings_write_lang(lang); };
    settings_.read_recall_preview = [] { return settings_read_recall_preview(); };
    settings_.write_recall_preview = [](bool on) { return settings_write_recall_preview(on); };
    services_.history = &undo_.history();
    undo_.history().set_names(&host_.names());
    services_.shell = &shell_;
    host_.set_step_hook([this] { offline_.engine_stepped(); });
}

// The connections live in the last declared member, which is destroyed first, before the undo_ and
// offline_ that the handlers use.
void application::listen_to_engine() {
    engine_events& events = engine().events();
    surface_events_ = std::make_unique<ui_listeners>(events);
    connections_.push_back(
        events.link_online.connect([this](bool online) { set_link_online(online); }));
    connections_.push_back(events.read_finished.connect([this] { offline_.read_complete(); }));
    connections_.push_back(
        events.recall_confirmed.connect([this](int mode) { undo_.recall_confirmed(mode); }));
}

// These hooks are held outside the object and capture or point to it, so they are cleared while
// its members still exist.
application::~application() {
    input_gate_set_lock(nullptr);
    device_list_set_hooks(nullptr);
    nav_bar_set_layer_memory(nullptr);
}

// The clock starts at the first call, not at program start. The cast keeps the low 32 bits, so the
// count returns to 0 after 2^32 ms, about 49.7 days; compare two times by unsigned subtraction,
// not by size.
uint32_t application::now_ms() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<uint32_t>(clock.elapsed());
}

QString application::link_log_path() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir + "/link.log";
}

void application::setup(surface_window& window, bool supervise) {
    host_.model_setup();
    host_.open_link_log(link_log_path().toStdString());
    host_.open_link(link_config_from_env());
    file_dialogs_.set_parent(&window);
    // Both objects must exist before the registration below, which gets bare pointers and leaves
    // the matching pages as placeholders when one is null.
    settings_pages_ = std::make_unique<settings_state>(services_, settings_);
    player_ = std::make_unique<player_desk>(services_, host_.media());
    program_pages_register(pages_, &services_, settings_pages_.get(), player_.get());
    // After the pages': the lock form closes before the shown page asks again.
    listen_to_engine();
    window.set_root(ui_setup(&window, state().nav_bar_enabled, pages_));
    // While the mixer is locked no input reaches the pages, whatever shows.
    input_gate_set_lock([this] { return host_.table().panel_locked(); });
    connect(&window, &surface_window::encoder_step, this, &application::on_encoder_step);
    // The bar can be null, so each use here checks for it first.
    nav_bar* bar = shell_.bar;
    undo_.attach(&window, bar != nullptr ? bar->tools() : nullptr);
    if (bar != nullptr) bar->set_on_link_details([this] { show_health_panel(); });
    connect(&window, &surface_window::ui_key, this, &application::on_surface_key);
    // The window is its QObject parent and deletes it.
    new key_control(&window, services_);
    // A layer tab of the navigation bar is the layer page's last chosen layer.
    nav_bar_set_layer_memory([this](int layer) { services_.last_layer = layer; });
    // The hooks go in before the list opens, so its callbacks have a receiver from the start.
    device_list_set_hooks(this);
    device_list_open();
    host_.start(supervise);
}

void application::show_health_panel() {
    health_panel_show([this] { return host_.health_figures(); }, link_log_path());
}

// Goes with setup(window, false), which leaves the supervisor to this method. The result is stored
// before the start because the supervisor depends on it.
void application::probe_then_supervise() {
    datacenter_.start([this](bool found) {
        state().local_datacenter = found;
        log_printf("local device: %s\r\n", found ? "true" : "false");
        host_.start_supervisor();
    });
}

void application::on_encoder_step(int step) {
    undo_.wheel_notch();
    engine().keys().encoder_event(0, step);
}

// Only keys the page takes get here: the key gate stops the others at the
// edge of what covers the page.
void application::on_surface_key(uint32_t key) {
    ui_notify_key(key | desktop_key_flag);
}

bool application::device_list_shown() {
    // The vk:: prefix is needed: the bare name would find this member and call itself without end.
    return vk::device_list_shown();
}

// One progress indicator at a time: after a lost link the offline badge
// counts the resync, so the spinner only comes with a connection the user
// made.
void application::show_loading_overlay() {
    if (offline_.current() == offline_marking::phase::online) loading_overlay_show();
}

// The bar's icon follows the link in each case, but a loss while the device list is shown stops
// before the offline marking.
void application::set_link_online(bool online) {
    nav_bar_set_online(shell_.bar, online);
    if (!online && vk::device_list_shown()) return; // the user closed the link
    if (online)
        offline_.link_back();
    else
        offline_.link_lost();
}

void application::full_read_started() {
    offline_.full_read_started();
}

void application::device_list_opened() {
    offline_.forget();
    host_.link_release();
    nav_bar_set_online(shell_.bar, false);
}

bool application::device_list_scan(device_scan_done done) {
    const auto announce = [](const std::string& target) {
        log_printf("discover %s\n", target.c_str());
    };
    return scan_.start(device_scan_targets(), std::move(done), announce);
}

void application::device_list_connect(const discovered_device& device) {
    link().set_peer(device.ipv4);
    // A device with port 0 is reached on udp_peer_port; another port is used as it stands. Address
    // and port are set before the request so that the full read goes to the chosen device.
    link().set_peer_port(device.port != 0 ? device.port : udp_peer_port);
    engine().param_request_all();
}

} // namespace vk
