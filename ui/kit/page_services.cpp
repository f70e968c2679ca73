/*
 * Small operations that pages share, each working on the page_services record passed in. The
 * refresh and redraw helpers go through the parameter table, so a page never has to redraw its
 * widgets directly; names come from the custom names with the table's own names as fallback.
 */
#include "ui/kit/page_services.h"

#include "model/app_state.h"
#include "model/name_slots.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"

namespace vk {

bool meters_live(const page_services& m) {
    return m.state.connected && m.engine.table_loaded();
}

std::string strip_display_name(const page_services& m, int kind, int n) {
    const std::string& custom = m.names.chan_custom_name(chan_strip(kind, n));
    return custom.empty() ? m.table.channels().chan_name(kind, n) : custom;
}

std::string channel_title(const page_services& m, int kind, int n, char between) {
    const std::string own = m.table.channels().chan_name(kind, n);
    const std::string& custom = m.names.chan_custom_name(chan_strip(kind, n));
    // With own name "CH5", the custom name "Bass" gives "CH5 Bass", while an empty one or "CH5"
    // gives just "CH5".
    return custom.empty() || custom == own ? own : own + between + custom;
}

void param_refresh(page_services& m, uint16_t id) {
    m.table.param_request(id);
    m.table.param_notify(id);
}

void param_refresh_groups(page_services& m) {
    const int first = param_id_of(kind_group, 0, group_fn::on);
    // Relies on the groups' ids being consecutive; `last` is inclusive, hence the - 1.
    const int last = first + group_count * group_fn::count - 1;
    for (int id = first; id <= last; ++id)
        param_refresh(m, static_cast<uint16_t>(id));
}

void param_redraw(page_services& m, uint16_t id) {
    m.table.param_notify(id);
}

void mixer_lights_reset(page_services& m) {
    m.engine.lights().lights_reset();
}

void nav_fader_follow(page_services& m, uint16_t id) {
    // Other parameter types have no level to show, so their ids are ignored.
    if (param_type(id) != vt_fader) return;
    m.engine.events().fader_level(param_class(id), param_index(id), m.table.param_value(id));
}

} // namespace vk
