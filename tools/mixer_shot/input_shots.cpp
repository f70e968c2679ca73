#include "tools/mixer_shot/input_shots.h"

#include <cstdio>

#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/scene_commands.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/navigation.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk::shot {

namespace {

constexpr int page_settle_ms = 1200;

struct input_setting {
    int n;
    int layer_tab;
    bool scroll_to_end; // the strip is among the layer's last ones
    int hpf_type;
    int hpf_hz;
    int lpf_type;
    int lpf_hz;
    band_setting bands[input_fn::bands];
    int preamp_gain;
    int phase;
    int sends_db[input_fn::aux_sends + input_fn::effect_sends]; // aux 1-6, effects 1-2
    int main_db;
    int selected_tab; // tab and line shown selected
    int selected_line;
};

// Input 6 ("Vocal 1"): low cut, a cut at 300 Hz, presence and air. Input
// 21 (stereo): a gentle smile curve. The sends reach from -120 dB (the
// widest text) to 0 dB, some taken before the fader.
const input_setting inputs[] = {
    {5,
     vk::nav_tab_layer1,
     false,
     0x14,
     100,
     0x1D,
     16000,
     {{120, -3.5, 0.7}, {300, -6.0, 2.0}, {3200, 4.5, 1.5}, {10000, 3.0, 0.8}},
     32,
     0,
     {-10, -120, -6, 0, -35, -20, -18, -12},
     0,
     eq_editor::first_band_tab + 2,
     1},
    {20,
     vk::nav_tab_layer2,
     true,
     0x08,
     40,
     0x09,
     18000,
     {{80, 4.0, 0.9}, {500, -2.5, 1.2}, {2500, 1.5, 1.0}, {12000, 5.0, 0.7}},
     0,
     1,
     {-15, -15, -120, -120, -40, -60, -24, -30},
     -3,
     eq_editor::hpf_tab,
     0},
};

int in(int n, int f) {
    return param_id_of(kind_input, n, f);
}

// Aux 3 is switched off, its level kept.
constexpr int off_send = 2;

void add_input(std::vector<std::string>& out, const input_setting& s) {
    out.push_back(set_command(in(s.n, input_fn::hpf_type), s.hpf_type));
    out.push_back(set_command(in(s.n, input_fn::hpf_freq), s.hpf_hz));
    out.push_back(set_command(in(s.n, input_fn::lpf_type), s.lpf_type));
    out.push_back(set_command(in(s.n, input_fn::lpf_freq), s.lpf_hz));
    add_band_commands(out, kind_input, s.n, s.bands);
    out.push_back(set_command(in(s.n, input_fn::eq_on), 1));
    out.push_back(set_command(in(s.n, input_fn::preamp_gain), s.preamp_gain));
    out.push_back(set_command(in(s.n, input_fn::phase), s.phase));
    for (int i = 0; i < input_fn::aux_sends + input_fn::effect_sends; ++i) {
        const int f = i < input_fn::aux_sends
                          ? input_fn::aux_send_first + i
                          : input_fn::effect_send_first + i - input_fn::aux_sends;
        const int raw = send_raw(s.sends_db[i], i % 3 == 0);
        out.push_back(set_command(in(s.n, f), i == off_send ? level_set_bit14(raw) : raw));
    }
    out.push_back(set_command(in(s.n, input_fn::main_send_left), send_raw(s.main_db, false)));
    out.push_back(set_command(in(s.n + 1, input_fn::main_send_right), send_raw(s.main_db, false)));
    out.push_back(set_command(in(s.n, input_fn::main_send_right), send_raw(s.main_db, false)));
}

// Through the navigation bar to the strip's layer (scrolled to its end when
// needed), then its ENTER button.
input_view* open_input(const input_setting& s) {
    channel_strip* strip = reach_layer_strip(s.layer_tab, s.scroll_to_end, kind_input, s.n);
    if (strip == nullptr) return nullptr;
    mixer_session::click(strip->enter_button());
    mixer_session::run_for(page_settle_ms);
    QWidget* input = mixer_session::page(page_input);
    return input != nullptr ? input_page::view(input) : nullptr;
}

} // namespace

std::vector<std::string> input_scene_commands() {
    std::vector<std::string> out;
    for (const input_setting& s : inputs)
        add_input(out, s);
    return out;
}

bool input_shots(mixer_session& session, const std::string& dir) {
    const char* files[] = {"input_mono.png", "input_stereo.png"};
    for (size_t i = 0; i < std::size(inputs); ++i) {
        input_view* view = open_input(inputs[i]);
        if (view == nullptr) {
            std::fprintf(stderr, "input %d: page not reached\n", inputs[i].n + 1);
            return false;
        }
        band_tab* tab = view->tab(inputs[i].selected_tab);
        // A tap on the line: press and release at one point.
        const QPoint line =
            tab->mapFrom(tab->window(), tab->line_area(inputs[i].selected_line).center());
        mixer_session::drag(tab, line, line);
        mixer_session::run_for(page_settle_ms);
        if (!save_shot(session, dir + "/" + files[i])) return false;
    }
    // The stereo input with a send tile selected: the edit icon on its title row.
    input_view* view = open_input(inputs[std::size(inputs) - 1]);
    if (view == nullptr) return false;
    const struct {
        int tile;
        const char* file;
    } selected[] = {{0, "input_aux_selected.png"},
                    {input_view::main_left_tile + 1, "input_main_right_selected.png"}};
    for (const auto& s : selected) {
        mixer_session::click(view->send_tile(s.tile));
        mixer_session::run_for(page_settle_ms);
        if (!save_shot(session, dir + "/" + s.file)) return false;
    }
    return true;
}

} // namespace vk::shot
