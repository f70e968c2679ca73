// What the layer page's strips write when the user works them. Every write
// goes through param_set_quiet: the strip already shows the new state.
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_step.h"
#include "pages/mixer/layer_page.h"
#include "ui/mixer_actions.h"
#include "ui/mixer_context.h"
#include "ui/radio_group.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/pan_slider.h"

namespace vk {

namespace {

constexpr int phantom_function = 1;
constexpr int pan_function = 7;
constexpr int pan_type = 2;
constexpr int encoder_pan = 0;
// Monitor send words: an input's monitor on, and the on level of the others.
constexpr uint16_t input_monitor_on = 0x84B0;
constexpr uint16_t monitor_on_level = 1200;

uint16_t id_of(strip_tag c, int function) {
    return static_cast<uint16_t>(param_id_of(c.kind, c.n, function));
}

} // namespace

void layer_view::strip_event(channel_strip* strip, int event) {
    const strip_tag c = strip_tag_unpack(strip->tag());
    switch (event) {
    case strip_event_enter:
        open_channel_page(m_, c);
        break;
    case strip_event_mute:
        toggle_mute(strip, c);
        break;
    case strip_event_solo:
        write_solo(strip, c);
        break;
    case strip_event_phantom:
        if (c.kind == kind_input)
            m_.table.param_set_quiet(id_of(c, phantom_function), strip->phantom_on() ? 1 : 0);
        break;
    case strip_event_pan:
        if (c.kind == kind_input)
            m_.table.param_set_quiet(id_of(c, pan_function),
                                     static_cast<uint16_t>(value_to_raw(pan_type, strip->pan())));
        break;
    case strip_event_fader:
        fader_write(m_, id_of(c, fader_function(c.kind)), strip->fader_control()->value(), true);
        break;
    default: // the name: nothing
        break;
    }
}

// Toggled from the stored value, whatever the button showed; the button then
// shows what was written (lit: muted, or a group switched on).
void layer_view::toggle_mute(channel_strip* strip, strip_tag c) {
    const uint16_t id = id_of(c, mute_function(c.kind));
    const uint16_t on = m_.table.param_get(id) != 0 ? 0 : 1;
    m_.table.param_set_quiet(id, on);
    strip->set_mute(c.kind == kind_group ? on != 0 : on == 0);
}

// An input's monitor is switched off by setting bit 14, keeping its level.
void layer_view::write_solo(channel_strip* strip, strip_tag c) {
    const uint16_t id = id_of(c, monitor_function(c.kind));
    const bool on = strip->solo_on();
    uint16_t raw = on ? monitor_on_level : 0;
    if (c.kind == kind_input) raw = on ? input_monitor_on : level_set_bit14(m_.table.param_get(id));
    m_.table.param_set_quiet(id, raw);
}

void layer_view::encoder(int encoder, int steps) {
    if (encoder != encoder_pan) return;
    const QWidget* checked = pan_group_.checked();
    if (checked == nullptr) return;
    for (channel_strip* s : current().strips) {
        const strip_tag c = strip_tag_unpack(s->tag());
        if (s->pan_control() == checked && c.kind == kind_input)
            param_adjust(m_.table, id_of(c, pan_function), steps, adjust_value);
    }
}

} // namespace vk
