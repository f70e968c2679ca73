// The application object: runs the application set-up around the engine host
// (model, transport, engine, media link, supervisor) and connects it to the
// user interface: the pages, the navigation bar, the overlays and the device
// list.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "app/offline_marking.h"
#include "app/undo_controller.h"
#include "base/signal.h"
#include "host/engine_host.h"
#include "link/datacenter_probe.h"
#include "link/device_scan.h"
#include "pages/media/player_desk.h"
#include "pages/settings/settings_env.h"
#include "pages/settings/settings_state.h"
#include "platform/scene_file_dialogs.h"
#include "ui/base/shell_context.h"
#include "ui/kit/page_registry.h"
#include "ui/kit/page_services.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/ui_listeners.h"
#include "ui/shell/ui_observer.h"

namespace vk {

class surface_window;

class application : public QObject, private host_hooks, private device_list_hooks {
    Q_OBJECT
public:
    application();
    ~application() override;

    app_state& state() { return host_.state(); }
    param_table& table() { return host_.table(); }
    protocol_engine& engine() { return host_.engine(); }
    dev_link& link() { return host_.link(); }
    page_services& services() { return services_; }
    shell_context& shell() { return shell_; }
    undo_controller& undo() { return undo_; }
    offline_marking& offline() { return offline_; }
    // What the settings pages use besides the services: a test may put its
    // own file dialogs in.
    settings_env& settings() { return settings_; }
    // What the settings views share (the scenes desk, the channel copy, the
    // admin dialogs); null before setup.
    settings_state* settings_pages() { return settings_pages_.get(); }

    // The application set-up: model, transport, UI; then the device list
    // opens, and the engine and (with `supervise`) the supervisor start.
    // `window` receives the root widget.
    void setup(surface_window& window, bool supervise = true);
    // Looks for a local datacenter while the window paints, then records the
    // result, logs it and starts the supervisor, which depends on it.
    void probe_then_supervise();

    // Wakes the main loop: one engine step runs as soon as the event loop is
    // free. Called by receive paths and by the engine itself.
    void engine_wake() { host_.engine_wake(); }

    // One wheel notch of the surface: the encoder event of encoder 0.
    void on_encoder_step(int step);
    // A key of the surface for the shown page, marked as a desktop key.
    void on_surface_key(uint32_t key);

    // Opens the connection health panel over the surface.
    void show_health_panel();
    // link.log in the user's data folder for the program (made when missing).
    static QString link_log_path();

    // Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
    static uint32_t now_ms();

private:
    // host_hooks
    bool device_list_shown() override;
    void show_loading_overlay() override;
    void full_read_started() override;

    // What the shell does on the engine's events: what the surface shows
    // (ui/shell/ui_listeners.h), the navigation bar's link icon, the undo history
    // and the offline marking.
    void listen_to_engine();
    void set_link_online(bool online);

    // device_list_hooks
    void device_list_opened() override;
    bool device_list_scan(device_scan_done done) override;
    void device_list_connect(const discovered_device& device) override;

    // What the shell shows (the surface, the root switcher, the overlays):
    // current while the application lives, and gone last.
    shell_context shell_;
    shell_scope shell_in_use_{shell_};
    // What the shown page hears from the engine.
    ui_observer shown_page_;
    engine_host host_{shown_page_, this};
    // What the pages work with, and the pages.
    page_services services_{host_.table(), host_.state(), host_.engine(), host_.names()};
    undo_controller undo_{host_.table(), host_.engine(), host_.state()};
    offline_marking offline_{host_.table(), host_.engine(), host_.state()};
    qt_scene_file_dialogs file_dialogs_;
    settings_env settings_;
    std::unique_ptr<settings_state> settings_pages_;
    std::unique_ptr<player_desk> player_;
    page_registry pages_;
    device_scan scan_;
    datacenter_search datacenter_;
    std::unique_ptr<ui_listeners> surface_events_;
    std::vector<scoped_connection> connections_;
};

} // namespace vk
