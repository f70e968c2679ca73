// What the output page shows of the table: the controls bound to output n's
// functions and the main-follow word, the update for an output (look,
// requests, meters, the limiter prepared hidden), and the refresh on every
// change.
#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/output_page.h"
#include "ui/box.h"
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
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int meter_max = 120;

bool valid_output(int n) {
    return (n >= 0 && n < output_fn::aux_count) || n == output_fn::main_output;
}

} // namespace

void output_view::bind_controls() {
    param_bindings& b = bindings();
    const param_table& table = services().table;
    b.bind_function(output_fn::fader, [this](uint16_t v) { strip_->set_fader(fader_tenths(v)); });
    b.bind_function(output_fn::mute, [this](uint16_t v) { strip_->set_mute(v == 0); });
    b.bind_function(output_fn::monitor, [this](uint16_t v) { strip_->set_solo(level_lit(v)); });
    for (const tile& tl : tiles_) {
        value_cell* cell = tl.cell;
        b.bind_function(tl.function, [cell, &table](uint16_t p, uint16_t) {
            cell->set_value(param_text(table, p));
        });
    }
    b.bind_function(output_fn::eq_on, [this](uint16_t v) { bypass_->setChecked(v == 0); });
    eq_.bind(b);
    b.bind(id_main_follow, [this](uint16_t mask) {
        if (main_output()) strip_show_main_follow(strip_, mask);
    });
}

// Every id reaches the overlay: the sends overlay shows every source's send.
void output_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    bindings().dispatch(id, value);
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.param_changed(p, id, value, pushed); });
}

// Every id of the output asked for first, then each redrawn in id order;
// the main-follow word likewise.
void output_view::request_channel() {
    param_table& table = services().table;
    const uint16_t first = id(0);
    table.param_request_n(first, output_fn::count);
    for (int f = 0; f < output_fn::count; ++f)
        param_redraw(services(), static_cast<uint16_t>(first + f));
    param_refresh(services(), id_main_follow);
}

// Aux outputs: blue, one meter, no group button, an empty routing selector.
// The main output: red, two meters, the group button, the aux outputs that
// follow its fader.
void output_view::apply_look() {
    const strip_look look = main_output() ? strip_look::main_output : strip_look::aux_output;
    box(strip_->name_label()).bg(strip_name_color(look));
    strip_->fader_control()->set_knob_image(strip_knob_path(look, false));
    strip_->show_routing(services().table.channels());
    strip_show_main_follow(strip_, main_output() ? services().table.param_get(id_main_follow) : 0);
    obj_set_hidden(group_, !main_output());
    strip_->set_meter_layout(main_output() ? 1 : 0);
    obj_set_hidden(strip_->meter_widget(0), false); // beside the routing selector
    strip_->set_meter_range(channel_strip::all_meters, 0, meter_max);
    strip_->set_meter(channel_strip::all_meters, 0);
}

void output_view::bind_meters() {
    meter_bindings_.clear();
    const std::vector<meter_source> sources =
        strip_meter_sources(kind_output, n_, main_output() ? 2 : 1);
    for (size_t i = 0; i < sources.size(); ++i)
        meter_bindings_.push_back({strip_->meter_widget(static_cast<int>(i)), sources[i]});
    meter_ids_ = meter_ids_of(meter_bindings_);
}

void output_view::update(int n) {
    if (n == output_fn::main_output + 1) n = output_fn::main_output; // its right channel
    if (valid_output(n)) n_ = n;
    bindings().show_channel(kind_output, n_);
    eq_.show_channel(kind_output, n_);
    apply_look();
    const channel_model& channels = services().table.channels();
    strip_->set_corner_text(QString::fromStdString(channels.chan_name(kind_output, n_)));
    strip_show_name(strip_,
                    QString::fromStdString(strip_display_name(services(), kind_output, n_)));
    set_texts();
    request_channel();
    mixer_lights_reset(services());
    bind_meters();
    meters_.start();
    overlay_->close();
    overlay_->prepare(page_outcomp, n_);
    selection_.clear();
}

void output_view::channel_name(int strip, const char* text) {
    if (strip == chan_strip(kind_output, n_))
        strip_show_channel_name(services(), strip_, kind_output, n_, text);
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.channel_name(p, strip, text); });
}

} // namespace vk
