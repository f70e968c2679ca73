/*
 * Offers small operations on a mixer_context passed in by the caller: strip names, refresh and
 * redraw by parameter id, and calls passed on to the lights and the observer. Apart from these,
 * one static slot holds the installed context as a plain pointer, null until one is installed.
 */
#include "ui/mixer_context.h"

#include "model/app_state.h"
#include "model/engine_observer.h"
#include "model/name_slots.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"

namespace vk {

namespace {

constexpr int fader_type = 14;

mixer_context*& installed_slot() {
    static mixer_context* installed = nullptr;
    return installed;
}

} // namespace

bool meters_live(const mixer_context& m) {
    return m.state.connected && m.engine.table_loaded();
}

// A custom name wins; an empty one falls back to the name in the table.
std::string strip_display_name(const mixer_context& m, int kind, int n) {
    const std::string& custom = m.names.chan_custom_name(chan_strip(kind, n));
    return custom.empty() ? m.table.channels().chan_name(kind, n) : custom;
}

void param_refresh(mixer_context& m, uint16_t id) {
    m.table.param_request(id);
    m.table.param_notify(id);
}

// `last` is one below the first id of group_count, so the loop takes in every id from group 0 on
// and stops short of the next.
void param_refresh_groups(mixer_context& m) {
    const int first = param_id_of(kind_group, 0, 0);
    const int last = param_id_of(kind_group, group_count, 0) - 1;
    for (int id = first; id <= last; ++id)
        param_refresh(m, static_cast<uint16_t>(id));
}

void param_redraw(mixer_context& m, uint16_t id) {
    m.table.param_notify(id);
}

void mixer_lights_reset(mixer_context& m) {
    m.engine.lights().lights_reset();
}

void nav_fader_follow(mixer_context& m, uint16_t id) {
    if (param_type(id) != fader_type) return;
    m.observer.nav_fader(param_class(id), param_index(id), m.table.param_value(id));
}

void mixer_context_install(mixer_context* m) {
    installed_slot() = m;
}

mixer_context* mixer_context_installed() {
    return installed_slot();
}

} // namespace vk
