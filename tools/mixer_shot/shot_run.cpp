// The pictures of vkm50-mixer-shot, in the order they are taken: each page,
// overlay and dialog reached as a user reaches it (tools/mixer_shot/main.cpp
// lists the files).
#include "tools/mixer_shot/shot_run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "pages/mixer/layer_page.h"
#include "platform/surface_application.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/admin_shots.h"
#include "tools/mixer_shot/chinfo_shots.h"
#include "tools/mixer_shot/dynamics_shots.h"
#include "tools/mixer_shot/efx_shots.h"
#include "tools/mixer_shot/health_shot.h"
#include "tools/mixer_shot/input_shots.h"
#include "tools/mixer_shot/key_map_shot.h"
#include "tools/mixer_shot/media_shots.h"
#include "tools/mixer_shot/offline_shots.h"
#include "tools/mixer_shot/output_shots.h"
#include "tools/mixer_shot/settings_shots.h"
#include "tools/mixer_shot/shot_file.h"
#include "tools/mixer_shot/shot_scene.h"
#include "tools/mixer_shot/undo_shot.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/pan_slider.h"

namespace vk::shot {

namespace {

// Long enough for the meters to rise and the deferred refreshes to run.
constexpr int page_settle_ms = 1200;
// The simulator's meter animation period.
constexpr const char* meter_period_ms = "40";

} // namespace

QStringList sim_arguments() {
    // A reset code the program never sends: the reset dialog's picture shows
    // its counter instead of a reset simulator.
    return {"--meters", meter_period_ms, "--media-status", "--reset-code", "1"};
}

namespace {

// Each picture is reached as a user would: with a navigation tab, then
// optionally the right arrow (the layer's last strips), a group strip's
// ENTER (the group page), or the right arrow and a tap on a pan slider.
enum class then { nothing, scroll_to_end, enter_group, scroll_and_select_pan };

struct shot {
    const char* file; // LANG stands for the language
    int tab;
    then action;
};

const shot mix_shots[] = {
    {"home.png", vk::nav_tab_home, then::nothing},
    {"layer1.png", vk::nav_tab_layer1, then::nothing},
    {"layer2.png", vk::nav_tab_layer2, then::scroll_to_end},
    {"layer3.png", vk::nav_tab_layer3, then::nothing},
    {"dca.png", vk::nav_tab_layer3, then::enter_group},
};

const shot edge_shots[] = {
    {"home_edges_LANG.png", vk::nav_tab_home, then::nothing},
    {"layer1_edges_LANG.png", vk::nav_tab_layer1, then::scroll_and_select_pan},
    {"layer3_edges_LANG.png", vk::nav_tab_layer3, then::nothing},
    {"layer3_end_edges_LANG.png", vk::nav_tab_layer3, then::scroll_to_end},
};

// The input whose pan the edge pictures select.
constexpr int selected_pan_input = 9;

void reach(const shot& s) {
    auto* bar = dynamic_cast<vk::nav_bar*>(vk::nav_bar_get());
    if (bar != nullptr) vk::mixer_session::click(bar->tab(s.tab));
    vk::mixer_session::run_for(page_settle_ms);
    if (s.action == then::nothing) return;
    QWidget* page = vk::mixer_session::page(vk::page_home_layer);
    vk::layer_view* layers = page != nullptr ? vk::layer_page::view(page) : nullptr;
    if (layers == nullptr) return;
    if (s.action == then::scroll_to_end || s.action == then::scroll_and_select_pan)
        vk::mixer_session::click(layers->right_arrow());
    if (s.action == then::enter_group)
        vk::mixer_session::click(layers->strip_of(vk::kind_group, 0)->enter_button());
    vk::mixer_session::run_for(page_settle_ms);
    if (s.action == then::scroll_and_select_pan) {
        vk::mixer_session::click(
            layers->strip_of(vk::kind_input, selected_pan_input)->pan_control());
        vk::mixer_session::run_for(page_settle_ms);
    }
}

using options = run_options;

bool take_mixer_shots(vk::mixer_session& session, const options& o);

// The pictures, in the order they are taken.
struct shot_set {
    const char* name;  // the -pages choice that takes it; null: only "all"
    bool in_mixer_set; // -pages mixer takes it too
    bool mix_only;     // not with -scene edges
    bool (*take)(vk::mixer_session& session, const options& o);
};

const shot_set shot_sets[] = {
    {"mixer", false, false, take_mixer_shots},
    {"input", true, true,
     [](vk::mixer_session& s, const options& o) { return vk::shot::input_shots(s, o.dir); }},
    {"efx", true, true,
     [](vk::mixer_session& s, const options& o) { return vk::shot::efx_shots(s, o.dir); }},
    {"output", true, true,
     [](vk::mixer_session& s, const options& o) { return vk::shot::output_shots(s, o.dir); }},
    {"dynamics", false, true,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::dynamics_shots(s, o.dir, o.lang);
     }},
    {"settings", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::settings_shots(s, o.dir, o.lang) &&
                vk::shot::admin_shots(s, o.dir, o.lang);
     }},
    {"media", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::media_shots(s, o.dir, o.lang);
     }},
    {"undo", false, false,
     [](vk::mixer_session& s, const options& o) { return vk::shot::undo_bar_shot(s, o.dir); }},
    {"health", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::health_panel_shot(s, o.dir, o.lang);
     }},
    {"keys", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::key_map_shots(s, o.dir, o.lang);
     }},
    // After the other pages: the overlay is left shown over its bus page.
    {"chinfo", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::chinfo_shots(s, o.dir, o.lang, o.scene == "edges" ? "_edges" : "");
     }},
    // Last: it takes the simulator away and brings it back.
    {"offline", false, false,
     [](vk::mixer_session& s, const options& o) {
         return vk::shot::offline_shots(s, o.dir, o.lang);
     }},
};

bool set_chosen(const shot_set& set, const options& o) {
    if (set.mix_only && o.scene == "edges") return false;
    if (o.pages == "all") return true;
    if (set.in_mixer_set && o.pages == "mixer") return true;
    return set.name != nullptr && o.pages == set.name;
}

} // namespace

bool page_set_known(const std::string& name) {
    if (name == "all") return true;
    for (const shot_set& set : shot_sets)
        if (set.name != nullptr && name == set.name) return true;
    return false;
}

std::string page_set_usage() {
    std::string usage = "all";
    for (const shot_set& set : shot_sets)
        if (set.name != nullptr) usage += std::string("|") + set.name;
    return usage;
}

std::vector<std::string> scene_commands(const options& o) {
    return shot_scene_commands(o.scene == "edges" ? scene::edges : scene::mix, o.lang);
}

namespace {

std::string file_name(const char* pattern, const std::string& lang) {
    std::string name = pattern;
    const size_t at = name.find("LANG");
    if (at != std::string::npos) name.replace(at, 4, lang);
    return name;
}

template <size_t N>
bool mixer_shots(vk::mixer_session& session, const shot (&shots)[N], const options& o) {
    for (const shot& s : shots) {
        reach(s);
        if (!vk::shot::save_shot(session, o.dir + "/" + file_name(s.file, o.lang))) return false;
    }
    return true;
}

bool take_mixer_shots(vk::mixer_session& session, const options& o) {
    return o.scene == "edges" ? mixer_shots(session, edge_shots, o)
                              : mixer_shots(session, mix_shots, o);
}

} // namespace

bool take_shots(vk::mixer_session& session, const options& o) {
    for (const shot_set& set : shot_sets)
        if (set_chosen(set, o) && !set.take(session, o)) return false;
    return true;
}

} // namespace vk::shot
