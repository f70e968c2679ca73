/*
 * Connects a channel strip to the parameter table in both directions, using the roles of the
 * channel kind to find the function behind each control. strip_bind() sets up the table-to-strip
 * direction, and strip_handle() turns a strip event into a table write. A role below zero means
 * the kind lacks that control: it is then neither bound nor written.
 */
#include "pages/mixer/kit/strip_binding.h"

#include <functional>

#include "model/channel_roles.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "ui/kit/page_services.h"
#include "ui/kit/param_bindings.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"

namespace vk {

namespace {

// Any non-zero word counts as on: a stored 5 becomes 0, and 0 becomes 1.
void toggle_switch(param_table& table, uint16_t id) {
    table.param_set(id, table.param_get(id) != 0 ? 0 : 1);
}

} // namespace

void strip_bind(param_bindings& b, channel_strip* s, int kind, int n) {
    const channel_roles& r = channel_roles_of(kind);
    const auto on = [&](int function, std::function<void(uint16_t)> fn) {
        if (function < 0) return;
        if (n == strip_shown_channel)
            b.bind_function(function, std::move(fn));
        else
            b.bind(param_id_of(kind, n, function), std::move(fn));
    };
    on(r.fader, [s](uint16_t v) { s->set_fader(fader_tenths(v)); });
    // The lambda keeps references to the strip and to r, so both must outlive the binding.
    on(r.mute, [s, &r](uint16_t v) { s->set_mute(mute_lit(r, v)); });
    on(r.monitor, [s](uint16_t v) { s->set_solo(level_lit(v)); });
    on(r.phantom, [s](uint16_t v) { s->set_phantom(v != 0); });
    on(r.pan, [s](uint16_t v) { s->set_pan(pan_position(v)); });
}

std::vector<int> strip_functions(int kind) {
    const channel_roles& r = channel_roles_of(kind);
    std::vector<int> out;
    // The same five roles and the same test as in strip_bind(); a role added there has to be added
    // here too.
    for (int f : {r.fader, r.mute, r.monitor, r.phantom, r.pan})
        if (f >= 0) out.push_back(f);
    return out;
}

bool strip_handle(page_services& s, channel_strip* strip, int kind, int n, int event) {
    const channel_roles& r = channel_roles_of(kind);
    // strip_shown_channel gets no special treatment here, unlike in strip_bind(), so n has to be a
    // real channel number.
    const auto id = [&](int function) { return param_id_of(kind, n, function); };
    param_table& table = s.table;
    switch (event) {
    case strip_event_fader:
        if (r.fader < 0) return false;
        fader_write(s, id(r.fader), strip->fader_control()->value(), true);
        return true;
    case strip_event_mute:
        if (r.mute < 0) return false;
        toggle_switch(table, id(r.mute));
        return true;
    case strip_event_solo: {
        if (r.monitor < 0) return false;
        const uint16_t monitor = id(r.monitor);
        // SOLO is not a plain 0/1 switch: level_lit() decides whether the stored word counts as
        // on, and monitor_word() builds the new word from the opposite state and the old word.
        const uint16_t stored = table.param_get(monitor);
        table.param_set(monitor, monitor_word(r, !level_lit(stored), stored));
        return true;
    }
    case strip_event_phantom:
        if (r.phantom < 0) return false;
        toggle_switch(table, id(r.phantom));
        return true;
    case strip_event_pan:
        if (r.pan < 0) return false;
        table.param_set(id(r.pan), static_cast<uint16_t>(value_to_raw(vt_balance, strip->pan())));
        return true;
    default:
        return false;
    }
}

} // namespace vk
