// vkm50: start-up in the mixer surface's order, then the Qt event loop.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/first_frame.h"
#include "app/options.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "base/console_log.h"
#include "model/translation.h"
#include "platform/surface_application.h"
#include "platform/surface_window.h"
#include "ui/base/fonts.h"

namespace {

constexpr int exit_no_window = -1;
constexpr int exit_unknown_option = 1;

// Qt cannot open a window without a windowing system; say so instead of
// letting the platform plugin abort.
bool display_available() {
    for (const char* var : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);

    vk::write_factory_presets();

    vk::early_option_hooks early;
    early.write_presets = vk::write_factory_presets;
    early.wait_datacenter = vk::datacenter_wait;
    if (vk::early_option_pass(args, early) == vk::early_result::quit) return 0;

    std::srand(static_cast<unsigned>(vk::application::now_ms()));

    if (!display_available()) {
        vk::log_line("no display: set DISPLAY (or run under xvfb-run)");
        return exit_no_window;
    }
    vk::surface_application qt_app(argc, argv);
    vk::surface_window window;
    window.setWindowTitle(QStringLiteral("VK-M50"));
    window.show_on_screen();

    vk::application app;
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale(vk::settings_read_lang().c_str());
    if (!vk::main_option_pass(args, app.state()).ok) return exit_unknown_option;

    vk::fonts_set_app_default();

    // The datacenter probe (up to 300 ms) runs while the window paints; the
    // supervisor, which depends on its result, starts when it ends.
    app.setup(window, false);
    app.probe_then_supervise();
    vk::first_frame_report(window);
    qt_app.exec();
    return 0;
}
