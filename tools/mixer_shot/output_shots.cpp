/*
 * Sets up two outputs in the simulator and photographs their pages, an aux output with a band tab
 * selected and the main output with its group button pressed. The scene commands have to reach the
 * simulator first, since the pictures show the values they set. Each page is reached from the
 * output's strip on layer 3, so the second one starts again from the navigation bar.
 */
#include "tools/mixer_shot/output_shots.h"

#include <cstdio>

#include "model/param_vocab.h"
#include "pages/mixer/output_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/scene_commands.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/label_button.h"

namespace vk::shot {

namespace {

constexpr int page_settle_ms = 1200;
constexpr int aux_output = 2;     // "辅助输出3"
constexpr int grouped = 0b101;    // aux outputs 1 and 3 follow the main fader
// Tab numbers run one ahead of band numbers here.
constexpr int selected_tab = 4;   // band 3

// One output's settings, mostly raw values that go into the set commands unchanged; only the bands
// are converted on the way.
struct output_setting {
    int n;
    // Tenths of a millisecond: 400 is 40.0 ms and 35 is 3.5 ms.
    int delay_tenths;
    int phase; // 1 normal, 0 inverted
    int shift;
    int hpf_hz;
    int lpf_hz;
    // One entry per band in band order, since add_band_commands walks the array by index.
    band_setting bands[output_fn::bands];
};

// An aux output (a wedge): 40.0 ms, the widest delay text, inverted, shifted,
// with feedback notches; the main output: a gentle smile.
const output_setting outputs[] = {
    {aux_output,
     400,
     0,
     3,
     120,
     14000,
     {{90, -3.0, 1.0},
      {250, -6.0, 4.0},
      {630, -4.5, 6.0},
      {1600, 2.0, 1.2},
      {3150, -8.0, 8.0},
      {6300, 1.5, 0.8},
      {10000, -2.0, 1.0}}},
    {output_fn::main_output,
     35,
     1,
     0,
     30,
     18000,
     {{60, 3.0, 0.7},
      {150, 1.0, 1.0},
      {400, -1.5, 1.4},
      {1000, 0.0, 1.0},
      {2500, 1.0, 1.2},
      {6000, 2.0, 0.9},
      {12000, 3.5, 0.7}}},
};

int out(int n, int f) {
    return param_id_of(kind_output, n, f);
}

// Appends the output's commands, with the equaliser switched on after its bands have been set.
void add_output(std::vector<std::string>& cmds, const output_setting& s) {
    cmds.push_back(set_command(out(s.n, output_fn::delay), s.delay_tenths));
    cmds.push_back(set_command(out(s.n, output_fn::phase), s.phase));
    cmds.push_back(set_command(out(s.n, output_fn::freq_shift), s.shift));
    cmds.push_back(set_command(out(s.n, output_fn::hpf_freq), s.hpf_hz));
    cmds.push_back(set_command(out(s.n, output_fn::lpf_freq), s.lpf_hz));
    add_band_commands(cmds, kind_output, s.n, s.bands);
    cmds.push_back(set_command(out(s.n, output_fn::eq_on), 1));
}

// Layer 3 (scrolled to its end for the main output), then the strip's ENTER.
output_view* open_output(int n) {
    // The main output's strip is reached only after scrolling the layer, while the aux strips are
    // looked up without it.
    const bool main = n == output_fn::main_output;
    // Null when the layer or the strip is missing, and the caller then reports which output it
    // was.
    channel_strip* strip = reach_layer_strip(nav_tab_layer3, main, kind_output, n);
    if (strip == nullptr) return nullptr;
    mixer_session::click(strip->enter_button());
    mixer_session::run_for(page_settle_ms);
    QWidget* page = mixer_session::page(page_output);
    return page != nullptr ? output_page::view(page) : nullptr;
}

} // namespace

std::vector<std::string> output_scene_commands() {
    std::vector<std::string> cmds;
    for (const output_setting& s : outputs)
        add_output(cmds, s);
    // One mask for all followers: 0b101 sets bits 0 and 2, which the main output's group picture
    // depends on.
    cmds.push_back(set_command(id_main_follow, grouped));
    return cmds;
}

bool output_shots(mixer_session& session, const std::string& dir) {
    output_view* aux = open_output(aux_output);
    if (aux == nullptr) {
        // Outputs count from 0 in the code and from 1 in messages, so aux_output 2 is reported as
        // 3.
        std::fprintf(stderr, "aux output %d: page not reached\n", aux_output + 1);
        return false;
    }
    mixer_session::click(aux->tab(selected_tab));
    // The page gets time to redraw with the chosen band before it is photographed.
    mixer_session::run_for(page_settle_ms);
    if (!save_shot(session, dir + "/output_aux.png")) return false;
    // Leaves the aux page through the layer 3 tab; `aux` is not used after this.
    output_view* main = open_output(output_fn::main_output);
    if (main == nullptr) {
        std::fprintf(stderr, "main output: page not reached\n");
        return false;
    }
    mixer_session::click(main->group_button());
    mixer_session::run_for(page_settle_ms);
    return save_shot(session, dir + "/output_main_group.png");
}

} // namespace vk::shot
