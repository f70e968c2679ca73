#include "tools/mixer_shot/efx_shots.h"

#include <cstdio>

#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "pages/mixer/efx_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/scene_commands.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/navigation.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk::shot {

namespace {

constexpr int page_settle_ms = 1200;

struct effect_setting {
    int n;
    int program;
    int type;
    int param1;
    int param2;
    int hpf_hz;
    int lpf_hz;
    band_setting bands[effect_fn::bands];
    int sends_db[effect_fn::aux_sends + 2]; // aux 1-6, main left and right
    const char* file;
};

// Effect 1 on factory program 3 (a plate): low cut and a darker top. Effect
// 2 on user program 4 with a gated reverb: a brighter return. Sends from
// -120 dB (the widest text) to 0 dB, some taken before the fader.
const effect_setting effects[] = {
    {0,
     3,
     3,
     12,
     85,
     150,
     9000,
     {{200, -2.0, 1.0}, {800, 1.5, 1.4}, {3000, -3.0, 2.0}, {8000, -4.5, 0.7}},
     {-120, -20, -6, 0, -35, -12, -3, -3},
     "efx_factory.png"},
    {1,
     20,
     27,
     90,
     60,
     60,
     18000,
     {{120, 2.0, 0.8}, {600, -1.5, 1.0}, {2500, 2.5, 1.2}, {11000, 4.0, 0.7}},
     {-10, -120, -18, -40, 0, -60, -8, -8},
     "efx_user.png"},
};

int fx(int n, int f) {
    return param_id_of(kind_effect, n, f);
}

// Aux 2, taken before the fader, is switched off, its level kept.
constexpr int off_send = 1;

int send_function(int index) {
    if (index < effect_fn::aux_sends) return effect_fn::aux_send_first + index;
    return index == effect_fn::aux_sends ? effect_fn::main_send_left : effect_fn::main_send_right;
}

void add_effect(std::vector<std::string>& out, const effect_setting& s) {
    out.push_back(set_command(id_effect_program_first + s.n, s.program));
    out.push_back(set_command(fx(s.n, effect_fn::effect_type), s.type));
    out.push_back(set_command(fx(s.n, effect_fn::param1), s.param1));
    out.push_back(set_command(fx(s.n, effect_fn::param2), s.param2));
    out.push_back(set_command(fx(s.n, effect_fn::hpf_freq), s.hpf_hz));
    out.push_back(set_command(fx(s.n, effect_fn::lpf_freq), s.lpf_hz));
    add_band_commands(out, kind_effect, s.n, s.bands);
    out.push_back(set_command(fx(s.n, effect_fn::eq_on), 1));
    for (int i = 0; i < effect_fn::aux_sends + 2; ++i) {
        const int raw = send_raw(s.sends_db[i], i % 3 == 1);
        out.push_back(
            set_command(fx(s.n, send_function(i)), i == off_send ? level_set_bit14(raw) : raw));
    }
}

// Layer 3, then the ENTER button of the effect's strip.
efx_view* open_effect(int n) {
    channel_strip* strip = reach_layer_strip(nav_tab_layer3, false, kind_effect, n);
    if (strip == nullptr) return nullptr;
    mixer_session::click(strip->enter_button());
    mixer_session::run_for(page_settle_ms);
    QWidget* efx = mixer_session::page(page_efx);
    return efx != nullptr ? efx_page::view(efx) : nullptr;
}

// Effect 2's type popup over its page (the page is still shown), closed again.
bool type_popup_shot(mixer_session& session, const std::string& dir) {
    QWidget* page = mixer_session::page(page_efx);
    efx_view* view = page != nullptr ? efx_page::view(page) : nullptr;
    if (view == nullptr) return false;
    mixer_session::click(view->edit_image());
    mixer_session::run_for(page_settle_ms);
    const bool saved = save_shot(session, dir + "/efx_types.png");
    mixer_session::click(view->type_popup()->cancel_button());
    return saved;
}

} // namespace

std::vector<std::string> efx_scene_commands() {
    std::vector<std::string> out;
    for (const effect_setting& s : effects)
        add_effect(out, s);
    return out;
}

bool efx_shots(mixer_session& session, const std::string& dir) {
    for (const effect_setting& s : effects) {
        efx_view* view = open_effect(s.n);
        if (view == nullptr) {
            std::fprintf(stderr, "effect %d: page not reached\n", s.n + 1);
            return false;
        }
        // The user program's tile selected: its edit image shows.
        if (s.program >= effect_fn::user_program_first) {
            mixer_session::click(view->effect_tile());
            mixer_session::run_for(page_settle_ms);
        }
        if (!save_shot(session, dir + "/" + s.file)) return false;
    }
    return type_popup_shot(session, dir);
}

} // namespace vk::shot
