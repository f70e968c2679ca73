// What the input page shows of the table: the controls bound to input n's
// functions, the page's update for a channel (requests, look, meters), and
// the refresh on every change.

#include "model/meter_slots.h"
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/input_page.h"
#include "ui/box.h"
#include "ui/channel_page_layout.h"
#include "ui/mixer_actions.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/strip_name_edit.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int meter_max = 120;
// Input 12's meter shows the larger reading of inputs 12 and 14.
constexpr int shared_meter_input = 12;
constexpr int shared_meter_partner = 14;

} // namespace

// The bindings are keyed by function and not by channel, so they are made once, and update points
// them at input n_ through show_channel. Handlers with one argument get the raw value; those with
// two also get the parameter id, which param_text needs to read and format the value from the
// table.
void input_view::bind_controls() {
    param_bindings& b = bindings();
    const param_table& table = services().table;
    b.bind_function(input_fn::phantom, [this](uint16_t v) { strip_->set_phantom(v != 0); });
    // The raw value is inverted here: 0 lights the mute button and any other value clears it. The
    // bypass button below treats eq_on the same way, so 0 shows as bypassed.
    b.bind_function(input_fn::mute, [this](uint16_t v) { strip_->set_mute(v == 0); });
    b.bind_function(input_fn::fader, [this](uint16_t v) { strip_->set_fader(fader_tenths(v)); });
    b.bind_function(input_fn::monitor, [this](uint16_t v) { strip_->set_solo(level_lit(v)); });
    b.bind_function(input_fn::preamp_gain, [this, &table](uint16_t p, uint16_t) {
        gain_->set_value(param_text(table, p));
    });
    b.bind_function(input_fn::phase, [this, &table](uint16_t p, uint16_t) {
        phase_->set_value(param_text(table, p));
    });
    // One change feeds two widgets: the tile shows the text and the strip's pan slider takes the
    // converted position.
    b.bind_function(input_fn::balance, [this, &table](uint16_t p, uint16_t v) {
        balance_->set_value(param_text(table, p));
        strip_->set_pan(pan_position(v));
    });
    for (int i = 0; i < send_count; ++i) {
        value_cell* cell = sends_[static_cast<size_t>(i)];
        // A stereo strip's main right send is its partner's (param_changed).
        const bool partner_on_stereo = i == main_right_tile;
        // The stereo test runs inside the handler because stereo_ changes with the channel while
        // the binding stays. On a stereo strip this channel's own main right send must not
        // overwrite the tile, which then shows the partner's value.
        b.bind_function(send_function(i), [this, cell, partner_on_stereo](uint16_t v) {
            if (!partner_on_stereo || !stereo_) send_tile_show(cell, v);
        });
    }
    b.bind_function(input_fn::eq_on, [this](uint16_t v) { bypass_->setChecked(v == 0); });
    eq_.bind(b);
    b.bind(id_input_links,
           [this](uint16_t) { link_->setChecked(services().table.chan_link_get(kind_input, n_)); });
}

// dispatch serves the bindings of input n_. The partner's main right send carries another
// channel's id, so on a stereo strip it is drawn by hand afterwards. The overlay is passed changes
// of input n_ alone.
void input_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    bindings().dispatch(id, value);
    if (stereo_ && id == send_id(input_fn::main_send_right))
        send_tile_show(send_tile(main_right_tile), value);
    if (param_class(id) == kind_input && param_index(id) == n_)
        overlay_->forward(
            [=](page_ops& ops, QWidget* p) { ops.param_changed(p, id, value, pushed); });
}

// Every id of the channel asked for first, then each redrawn in id order;
// a stereo strip's partner's main right send; the link word from the table.
void input_view::request_channel() {
    param_table& table = services().table;
    const uint16_t first = id(0);
    // One request covers the ids first ... first + count - 1. This relies on a channel's functions
    // having consecutive ids, as does the redraw loop below.
    table.param_request_n(first, input_fn::count);
    for (int f = 0; f < input_fn::count; ++f)
        param_redraw(services(), static_cast<uint16_t>(first + f));
    if (stereo_) param_refresh(services(), send_id(input_fn::main_send_right));
    param_redraw(services(), id_input_links);
}

// Stereo: green name box and knob, no +48V, two meters, no gain tile, no
// link. Mono: grey, +48V, one meter, gain tile and link.
void input_view::apply_look() {
    const strip_look look = stereo_ ? strip_look::stereo_input : strip_look::mono_input;
    box(strip_->name_label()).bg(strip_name_color(look));
    strip_->fader_control()->set_knob_image(fader_knob_path(stereo_ ? "green" : "grey", false));
    if (stereo_)
        strip_->hide_phantom();
    else
        strip_->show_phantom();
    // Layout 1 goes with the two meters of a stereo strip, layout 0 with the single one. The
    // meters are then set to 0 so that no level of the channel shown before stays on them.
    strip_->set_meter_layout(stereo_ ? 1 : 0);
    strip_->set_meter_range(channel_strip::all_meters, 0, meter_max);
    strip_->set_meter(channel_strip::all_meters, 0);
    obj_set_hidden(gain_, stereo_);
    obj_set_hidden(link_, stereo_);
}

// Pairs each meter widget with its source and collects the ids to request. It reads n_ and
// stereo_, so both must be current. Input 12 also asks for input 14's id, which has no widget of
// its own but is needed by show_meters.
void input_view::bind_meters() {
    meter_bindings_.clear();
    const std::vector<meter_source> sources = strip_meter_sources(kind_input, n_, stereo_ ? 2 : 1);
    for (size_t i = 0; i < sources.size(); ++i)
        meter_bindings_.push_back({strip_->meter_widget(static_cast<int>(i)), sources[i]});
    meter_ids_ = meter_ids_of(meter_bindings_);
    if (n_ == shared_meter_input)
        for (const meter_source& s : strip_meter_sources(kind_input, shared_meter_partner, 1))
            meter_ids_.push_back(s.id);
}

void input_view::request_meters() {
    for (uint16_t meter : meter_ids_)
        services().table.param_request(meter);
}

// Returns whether the meter moved. The empty check matters for input 12, since the code below
// takes the first binding without testing for one.
bool input_view::show_meters() {
    if (n_ != shared_meter_input || meter_bindings_.empty())
        return meters_show(services().table, meter_bindings_);
    // The larger of the two readings, compared as signed bytes.
    const param_table& table = services().table;
    const auto reading = [&table](int n) {
        const meter_source s = strip_meter_sources(kind_input, n, 1).front();
        return meter_reading(table.param_get(s.id), s.byte);
    };
    const uint8_t own = reading(shared_meter_input);
    const uint8_t other = reading(shared_meter_partner);
    // The cast decides the result: 0xF0 is -16 as a signed byte, so a reading of 5 wins over it,
    // while an unsigned comparison would pick 0xF0 as 240.
    const uint8_t shown = static_cast<int8_t>(other) > static_cast<int8_t>(own) ? other : own;
    level_meter* meter = meter_bindings_.front().meter;
    // The next value depends on the reading and on what the meter shows now, so the movement is
    // tested before set_value replaces the old value.
    const int next = meter_next_value(shown, meter->value());
    const bool moved = next != meter->value();
    meter->set_value(next);
    return moved;
}

// Switches the page to input n. A number outside 0 ... input_count - 1, such as -1, keeps the
// present channel and refreshes it.
void input_view::update(int n) {
    if (n < 0 || n >= input_count) n = n_;
    return_ = channel_return_take(services());
    n_ = n;
    // Must follow n_ and come before request_channel, apply_look and bind_meters, which all choose
    // by stereo_.
    stereo_ = services().table.channels().chan_is_pair(kind_input, n_);
    // The bindings and the equaliser move to the new channel before request_channel, so that the
    // redraws it causes find the new channel's controls.
    bindings().show_channel(kind_input, n_);
    eq_.show_channel(kind_input, n_);
    const channel_model& channels = services().table.channels();
    strip_->set_corner_text(QString::fromStdString(channels.chan_name(kind_input, n_)));
    strip_show_name(strip_, QString::fromStdString(strip_display_name(services(), kind_input, n_)));
    set_texts();
    request_channel();
    mixer_lights_reset(services());
    apply_look();
    bind_meters();
    // Started after bind_meters, once the ids and widgets belong to the new channel.
    meters_.start();
    // An overlay left open would still belong to the channel shown before, so it is closed and
    // then prepared for this one.
    overlay_->close();
    overlay_->prepare(page_charts, n_);
    selection_.clear();
}

void input_view::channel_name(int strip, const char* text) {
    // Names of other strips are ignored; chan_strip turns the kind and input number into the strip
    // number used here.
    if (strip != chan_strip(kind_input, n_)) return;
    strip_show_channel_name(services(), strip_, kind_input, n_, text);
}

} // namespace vk
