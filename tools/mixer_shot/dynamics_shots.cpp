/*
 * Sets the dynamics of one input and one output, then pictures their overlays. The two are reached
 * differently: open_charts clicks its way from the navigation bar to the input's overlay, while
 * the output's overlay is built here on top of its page and deleted afterwards. The scene commands
 * have to reach the simulator before dynamics_shots runs. Each click or page change is followed by
 * a wait before the next lookup or picture, except the click that closes the input's overlay.
 */
#include "tools/mixer_shot/dynamics_shots.h"

#include <cstdio>

#include "model/param_vocab.h"
#include "pages/mixer/dynamics_page.h"
#include "pages/mixer/input_page.h"
#include "pages/mixer/layer_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/scene_commands.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/view_switcher.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"

namespace vk::shot {

namespace {

constexpr int page_settle_ms = 1200;
// Channel numbers count from 0 here, so messages add 1.
constexpr int shown_input = 3;   // "4"
constexpr int shown_output = 2;  // "3"
// Or-ed onto the magnitude, not a two's complement negative: negative | 355 is 0x8163, where -355
// in 16 bits would be 0xFE9D.
constexpr int negative = 0x8000; // the sign of a threshold

int in(int f) {
    return param_id_of(kind_input, shown_input, f);
}

int out(int f) {
    return param_id_of(kind_output, shown_output, f);
}

// Layer 1, then the strip's ENTER, then the page's dynamics button.
charts_view* open_charts() {
    // The cast also gives null when there is no navigation bar, so one test covers a missing bar
    // and one of another type.
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return nullptr;
    mixer_session::click(bar->tab(nav_tab_layer1));
    mixer_session::run_for(page_settle_ms);
    // Looked up only after the wait, once the click has had time to bring the page up. Every step
    // tests its pointer before using it, and a null result tells the caller that the overlay was
    // not reached.
    QWidget* page = mixer_session::page(page_home_layer);
    layer_view* layers = page != nullptr ? layer_page::view(page) : nullptr;
    channel_strip* strip = layers != nullptr ? layers->strip_of(kind_input, shown_input) : nullptr;
    if (strip == nullptr) return nullptr;
    mixer_session::click(strip->enter_button());
    mixer_session::run_for(page_settle_ms);
    QWidget* input = mixer_session::page(page_input);
    input_view* view = input != nullptr ? input_page::view(input) : nullptr;
    if (view == nullptr) return nullptr;
    mixer_session::click(view->dynamics_button());
    mixer_session::run_for(page_settle_ms);
    // Asks the switcher for its current page, so this depends on the wait after the dynamics
    // click.
    return charts_page::view(view->overlay()->switcher()->current_page);
}

bool save(mixer_session& session, const std::string& dir, const char* name,
          const std::string& lang) {
    return save_shot(session, dir + "/" + name + "_" + lang + ".png");
}

} // namespace

std::vector<std::string> dynamics_scene_commands() {
    // These numbers go out as raw parameter values, with no value_to_raw conversion from decibels
    // or times.
    return {set_command(in(input_fn::gate_on), 1),
            set_command(in(input_fn::gate_threshold), 54),
            set_command(in(input_fn::limiter_on), 1),
            set_command(in(input_fn::limiter_threshold), negative | 355),
            set_command(in(input_fn::limiter_ratio), 80),
            set_command(in(input_fn::limiter_attack), 10000),
            set_command(in(input_fn::limiter_release), 50000),
            set_command(out(output_fn::limiter_on), 0),
            set_command(out(output_fn::limiter_threshold), negative | 800),
            set_command(out(output_fn::limiter_ratio), 200),
            set_command(out(output_fn::limiter_attack), 30),
            set_command(out(output_fn::limiter_release), 100)};
}

bool dynamics_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    charts_view* charts = open_charts();
    if (charts == nullptr) {
        std::fprintf(stderr, "input %d: dynamics overlay not reached\n", shown_input + 1);
        return false;
    }
    mixer_session::click(charts->ratio_tile());
    mixer_session::run_for(page_settle_ms);
    if (!save(session, dir, "charts", lang)) return false;
    mixer_session::click(charts->close_button());

    // The output page's place in the root switcher hosts the overlay.
    mixer_session::show(page_output, shown_output, page_settle_ms);
    QWidget* host = mixer_session::page(page_output);
    if (host == nullptr) {
        std::fprintf(stderr, "output page not reached\n");
        return false;
    }
    auto* overlay = new overlay_switcher(host, {page_outcomp});
    overlay->show_page(page_outcomp, shown_output);
    mixer_session::run_for(page_settle_ms);
    // The result is kept rather than returned at once, so the overlay is deleted whether or not
    // the file was written.
    const bool saved = save(session, dir, "outcomp", lang);
    delete overlay;
    return saved;
}

} // namespace vk::shot
