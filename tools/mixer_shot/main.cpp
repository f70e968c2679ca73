// vkm50-mixer-shot: the overview, the three layers, a group page and the input
// page, the bus sends overlay, the settings views and the media player, of the
// program connected to a simulated mixer with a mix in progress, saved as PNG
// files of the 1280 x 800 surface.
//
//   vkm50-mixer-shot [-o DIR] [-lang en|zh-cn]
//                    [-pages all|mixer|input|efx|output|dynamics|settings|media|
//                            undo|health|keys|chinfo|offline]
//                    [-scene mix|edges]
//
// Writes DIR/home.png, layer1.png, layer2.png, layer3.png, dca.png,
// input_mono.png, input_stereo.png, input_aux_selected.png,
// input_main_right_selected.png, efx_factory.png and efx_user.png,
// output_aux.png and output_main_group.png, DIR/charts_LANG.png and
// outcomp_LANG.png (the dynamics overlays), and DIR/settings_scenes_LANG.png,
// recall_preview_LANG.png, settings_system_LANG.png and
// settings_language_LANG.png, the network, copy and dialog pictures of
// admin_shots.h, DIR/player_playing_LANG.png and
// player_recording_LANG.png, DIR/health_panel_LANG.png (the connection health
// panel after a stretch of loss), with -pages all or keys DIR/layer1_keys_LANG.png and
// key_map_LANG.png (tools/mixer_shot/key_map_shot.h), and with -pages all or undo
// DIR/nav_undo.png (the bar after a fader drag; DIR defaults to "."), and with
// -pages all or chinfo DIR/chinfo_main_LANG.png and chinfo_effect_LANG.png (the
// main output's and effect 1's sends; chinfo_main_edges_LANG.png ... with
// -scene edges); with -pages all or offline, last of all, the offline pictures
// of offline_shots.h. With -scene edges the mix is the one at the edges of what the
// pages show (tools/mixer_shot/
// edge_scene.h) and the mixer pictures are DIR/home_edges_LANG.png,
// layer1_edges_LANG.png (scrolled to its end, a pan selected for the wheel),
// layer3_edges_LANG.png and layer3_end_edges_LANG.png (scrolled to its end).
// The simulator runs on a free loopback port with moving meters; the program
// finds it through the device list, and each page is reached through the
// navigation bar, the strips and the settings menu.
#include <cstdio>
#include <string>

#include "platform/surface_application.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_run.h"

namespace {

constexpr int connect_timeout_ms = 20000;

bool read_options(int argc, char** argv, vk::shot::run_options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "-o")
            o.dir = argv[i + 1];
        else if (name == "-lang")
            o.lang = argv[i + 1];
        else if (name == "-pages")
            o.pages = argv[i + 1];
        else if (name == "-scene")
            o.scene = argv[i + 1];
        else
            return false;
    }
    return argc % 2 == 1 && vk::shot::page_set_known(o.pages) &&
           (o.scene == "mix" || o.scene == "edges");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vk::shot::run_options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: vkm50-mixer-shot [-o DIR] [-lang en|zh-cn] "
                     "[-pages %s] [-scene mix|edges]\n",
                     vk::shot::page_set_usage().c_str());
        return 2;
    }
    vk::surface_application qt_app(argc, argv);
    vk::mixer_session session(vk::shot::sim_arguments());
    for (const std::string& command : vk::shot::scene_commands(o)) {
        const std::string answer = session.sim_command(command);
        if (answer.rfind("ok", 0) != 0) {
            std::fprintf(stderr, "%s: %s\n", command.c_str(), answer.c_str());
            return 1;
        }
    }
    std::string error;
    if (!session.connect(o.lang.c_str(), connect_timeout_ms, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return vk::shot::take_shots(session, o) ? 0 : 1;
}
