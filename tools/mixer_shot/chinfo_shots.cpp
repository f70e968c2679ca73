/*
 * Builds commands that set the sends into the main output and effect 1, then saves a picture of
 * each bus's sends overlay. chinfo_scene_commands only returns text, so the caller has to send it
 * before chinfo_shots for the pictures to show these levels. Each function keeps its own list of
 * the two buses, and the lists have to stay in step.
 */
#include "tools/mixer_shot/chinfo_shots.h"

#include <cstdio>

#include "app/application.h"
#include "model/channel_model.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "pages/mixer/bus_sends.h"
#include "pages/mixer/kit/strip_tag.h"
#include "tools/mixer_session/bus_page.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/scene_commands.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/kit/navigation.h"

namespace vk::shot {

namespace {

constexpr int page_settle_ms = 1200;
// The inputs whose sends the input pictures set.
constexpr int shaped_inputs[] = {5, 20, 21};

// Levels from -120 dB (the end of the scale) to 0 dB, in a pattern that
// gives neighbours different widths.
constexpr double levels_db[] = {0.0, -6.5, -119.5, -18.0, -120.0, -3.0, -35.5, -10.0, -60.0};

bool shaped(strip_tag s) {
    for (int n : shaped_inputs)
        if (s.kind == kind_input && s.n == n) return true;
    return false;
}

// Every third send is taken before the fader; every fourth is switched off.
int send_raw(int i) {
    // Nine levels are a multiple of three, so bit 15 always falls on -6.5, -120 or -10 dB. For i =
    // 10 the level is -6.5 dB and both bits are set, as 10 % 3 is 1 and 10 % 4 is 2.
    const double db = levels_db[static_cast<size_t>(i) % std::size(levels_db)];
    int raw = value_to_raw(vt_send, db);
    if (i % 3 == 1) raw |= level_bit15;
    if (i % 4 == 2) raw |= level_bit14;
    return raw;
}

} // namespace

std::vector<std::string> chinfo_scene_commands() {
    std::vector<std::string> out;
    const channel_model channels;
    const strip_tag buses[] = {{kind_output, bus_main_output}, {kind_effect, 0}};
    for (int i = 0; i < bus_source_count; ++i) {
        const strip_tag source = bus_source(i);
        if (shaped(source)) continue;
        int k = 0;
        for (strip_tag bus : buses)
            for (bool second : {false, true}) {
                const uint16_t id = bus_send_id(channels, bus, source, second);
                // k moves on only when a command is added, so a send without an id leaves no gap
                // in the pattern. Source 4 with three ids uses 4, 5 and 6.
                if (id != param_none) out.push_back(set_command(id, send_raw(i + k++)));
            }
    }
    return out;
}

bool chinfo_shots(mixer_session& session, const std::string& dir, const std::string& lang,
                  const std::string& suffix) {
    const struct {
        strip_tag bus;
        const char* file;
    } shots[] = {{{kind_output, bus_main_output}, "chinfo_main"},
                 {{kind_effect, 0}, "chinfo_effect"}};
    for (const auto& s : shots) {
        if (bus_page_open_sends(session.app().services(), s.bus.kind, s.bus.n) == nullptr) {
            std::fprintf(stderr, "%s: overlay not shown\n", s.file);
            return false;
        }
        mixer_session::run_for(page_settle_ms);
        // With suffix "_edges" and lang "en" the first file is chinfo_main_edges_en.png.
        if (!save_shot(session, dir + "/" + s.file + suffix + "_" + lang + ".png")) return false;
    }
    return true;
}

} // namespace vk::shot
