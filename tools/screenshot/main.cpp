// vkm50-shot: renders the program's 1280 x 800 surface offscreen to a PNG.
//
//   vkm50-shot [-page ID] [-arg N] [-lang en|zh-cn] [-gbar 0|1]
//              [-toast TEXT] [-busy TEXT] [-edit TEXT]
//              [-tab N] [-online 0|1] [-faders DB,DB,...]
//              [-devlist 1] [-check N] [-height H] [-o FILE]
//
// Shows page ID of the root switcher with argument N in the given language
// and saves the surface to FILE (default "shot.png"). -toast, -busy and -edit
// add a message, the busy overlay or an open text entry on top. -tab clicks
// navigation tab N (0 home ... 5 settings), -online sets the link icon, and
// -faders gives the mini bars fader levels in dB, in bar order. -devlist opens
// the device list, waits for its scan (VKM50_DISCOVERY, 127.0.0.1 unless
// set) and -check N checks entry N. -height H keeps only the top H pixels
// (e.g. 64 for the navigation bar alone).
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "app/page_table.h"
#include "model/translation.h"
#include "platform/surface_window.h"
#include "tools/screenshot/shell_scenes.h"
#include "ui/base/fonts.h"
#include "ui/base/shell_context.h"
#include "ui/base/text_entry.h"
#include "ui/base/toast.h"
#include "ui/kit/page_registry.h"
#include "ui/shell/busy_overlay.h"
#include "ui/shell/ui_root.h"

namespace {

using vk::shot::option_map;

const char* const known_options[] = {"-page",    "-arg",   "-lang",   "-gbar",   "-toast",
                                     "-busy",    "-edit",  "-tab",    "-online", "-faders",
                                     "-devlist", "-check", "-height", "-o"};

bool parse_options(int argc, char** argv, option_map& out) {
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        bool known = false;
        for (const char* k : known_options)
            known = known || name == k;
        if (!known || i + 1 >= argc) {
            std::fprintf(stderr, "usage: vkm50-shot [-page ID] [-arg N] [-lang en|zh-cn] "
                                 "[-gbar 0|1] [-toast TEXT] [-busy TEXT] [-edit TEXT] [-tab N] "
                                 "[-online 0|1] [-faders DB,...] [-devlist 1] [-check N] "
                                 "[-height H] [-o FILE]\n");
            return false;
        }
        out[name] = argv[i + 1];
    }
    return true;
}

std::string option(const option_map& options, const char* name, const char* fallback) {
    auto it = options.find(name);
    return it != options.end() ? it->second : fallback;
}

void add_overlays(const option_map& options) {
    if (options.count("-busy")) {
        vk::busy_label()->setText(QString::fromStdString(options.at("-busy")));
        vk::busy_overlay_show();
    }
    if (options.count("-edit")) {
        const QRect area(440, 360, 400, 56);
        vk::text_entry_open(nullptr, &area, nullptr, -1, 0, options.at("-edit").c_str());
    }
    if (options.count("-toast")) {
        const QFont font = vk::font_24();
        vk::toast_show(QString::fromStdString(options.at("-toast")), 0x07E0, 5000, &font, false);
    }
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    option_map options;
    if (!parse_options(argc, argv, options)) return 2;
    QApplication app(argc, argv);

    vk::tr_init(vk::language_pack);
    vk::tr_set_locale(option(options, "-lang", "en").c_str());
    vk::shell_context shell;
    vk::shell_scope shell_in_use(shell);
    vk::surface_window window;
    vk::page_registry pages;
    vk::program_pages_register(pages, nullptr);
    window.set_root(vk::ui_setup(&window, option(options, "-gbar", "1") != "0", pages));
    window.show();
    vk::ui_show_page(std::atoi(option(options, "-page", "0").c_str()),
                     std::atoi(option(options, "-arg", "0").c_str()));
    settle();
    vk::shot::apply_nav_options(options);
    if (options.count("-devlist") && options.at("-devlist") != "0" &&
        !vk::shot::open_device_list(options)) {
        std::fprintf(stderr, "the device scan did not end\n");
        return 1;
    }
    add_overlays(options);
    settle();

    const std::string out = option(options, "-o", "shot.png");
    QRect area = window.rect();
    if (options.count("-height")) area.setHeight(std::atoi(options.at("-height").c_str()));
    if (area.height() <= 0) {
        std::fprintf(stderr, "-height must be positive\n");
        return 2;
    }
    if (!window.grab(area).toImage().save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
