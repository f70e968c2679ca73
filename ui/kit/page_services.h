// What pages work with: the parameter table, the link state, the protocol
// engine (read state, panel lights, names, events) and the custom channel
// names, plus the layer the navigation bar's layer buttons chose last, the
// meters' shared display timer and the shell the pages are shown in. The shell builds one record
// and hands it to every page it registers; tests build their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/channel_return.h"
#include "ui/kit/meter_clock.h"

namespace vk {

class name_slots;
class param_table;
class protocol_engine;
class undo_history;
struct shell_context;
struct app_state;

struct page_services {
    page_services(param_table& t, const app_state& s, protocol_engine& e, const name_slots& n)
        : table(t), state(s), engine(e), names(n), meter_display(t) {}

    param_table& table;
    const app_state& state;
    protocol_engine& engine;
    const name_slots& names;
    // The layer last chosen with a layer button of the navigation bar (0 ... 2).
    int last_layer = 0;
    // The user's undo history, or null (tests). Every user action is one step
    // already (param_table::user_action_begin); an undo_step on it names the
    // step, or keeps a page's several writes together where no user action
    // brackets them.
    undo_history* history = nullptr;
    // The bus whose sends overlay opens a channel page, left for that page
    // (ui/kit/channel_return.h).
    channel_return return_target;
    // Shows a bus page with its sends overlay again, for a channel page's
    // back image; false (or empty) while the shell has no such page.
    std::function<bool(const channel_return&)> return_to_bus;
    // The display timer every meter of the window shares (pages/mixer/kit/meter_set.h).
    meter_clock meter_display;
    // The shell the pages are shown in (ui/base/shell_context.h); null in tests
    // that build pages without one.
    shell_context* shell = nullptr;
};

// Meters run only while the mixer is connected and the table has been read.
bool meters_live(const page_services& s);

// The strip's name: the custom channel name, or the channel's own name.
std::string strip_display_name(const page_services& s, int kind, int n);
// A channel named as a page title: its own name, and the custom name after it
// (`between` the two) when the user gave one ("CH5 Bass", "AUX1", "MAIN").
std::string channel_title(const page_services& s, int kind, int n, char between = ' ');

// Asks the mixer for `id` and redraws what shows it from the table now.
void param_refresh(page_services& s, uint16_t id);
// The same for every word of both groups (on, level, monitor, members).
void param_refresh_groups(page_services& s);
// Redraws what shows `id` from the table, without asking the mixer.
void param_redraw(page_services& s, uint16_t id);

// Clears the panel lights and lights those of the shown page and mode.
void mixer_lights_reset(page_services& s);

// The navigation bar's mini fader of the channel of `id` (a fader level)
// follows the table's value.
void nav_fader_follow(page_services& s, uint16_t id);

} // namespace vk
