// What the layer page's strips write when the user works them. Every write
// goes through param_set_quiet: the strip already shows the new state.
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_step.h"
#include "pages/mixer/layer_page.h"
#include "ui/mixer_actions.h"
#include "ui/obj_helpers.h"
#include "ui/page_services.h"
#include "ui/radio_group.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/pan_slider.h"

namespace vk {

namespace {

constexpr int encoder_pan = 0;

uint16_t id_of(strip_tag c, int function) {
    return param_id_of(c.kind, c.n, function);
}

} // namespace

void layer_view::strip_event(channel_strip* strip, int event) {
    const strip_tag c = strip_tag_unpack(strip->tag());
    switch (event) {
    case strip_event_enter:
        open_channel_page(services(), c);
        break;
    case strip_event_mute:
        toggle_mute(strip, c);
        break;
    case strip_event_solo:
        write_solo(strip, c);
        break;
    case strip_event_phantom:
        if (c.kind == kind_input)
            services().table.param_set_quiet(id_of(c, input_fn::phantom),
                                             strip->phantom_on() ? 1 : 0);
        break;
    case strip_event_pan:
        if (c.kind == kind_input)
            services().table.param_set_quiet(
                id_of(c, input_fn::balance),
                static_cast<uint16_t>(value_to_raw(vt_balance, strip->pan())));
        break;
    case strip_event_fader:
        fader_write(services(), id_of(c, fader_function(c.kind)), strip->fader_control()->value(),
                    true);
        break;
    default: // the name: nothing
        break;
    }
}

// Toggled from the stored value, whatever the button showed; the button then
// shows what was written (lit: muted, or a group switched on).
void layer_view::toggle_mute(channel_strip* strip, strip_tag c) {
    const uint16_t id = id_of(c, mute_function(c.kind));
    const uint16_t on = services().table.param_get(id) != 0 ? 0 : 1;
    services().table.param_set_quiet(id, on);
    strip->set_mute(c.kind == kind_group ? on != 0 : on == 0);
}

// An input's monitor is switched off by setting bit 14, keeping its level.
void layer_view::write_solo(channel_strip* strip, strip_tag c) {
    const uint16_t id = id_of(c, monitor_function(c.kind));
    const bool on = strip->solo_on();
    uint16_t raw = on ? monitor_on_level : 0;
    if (c.kind == kind_input)
        raw = on ? input_monitor_on : level_set_bit14(services().table.param_get(id));
    services().table.param_set_quiet(id, raw);
}

void layer_view::encoder(int encoder, int steps) {
    // The panel's encoder reaches the layer page also while another page is shown.
    if (encoder != encoder_pan || obj_has_hidden(parentWidget())) return;
    const QWidget* checked = pan_group_.checked();
    if (checked == nullptr) return;
    for (channel_strip* s : current().strips) {
        const strip_tag c = strip_tag_unpack(s->tag());
        if (s->pan_control() == checked && c.kind == kind_input)
            param_adjust(services().table, id_of(c, input_fn::balance), steps, adjust_value);
    }
}

} // namespace vk
