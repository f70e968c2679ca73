// What the effects page shows of the table: the controls bound to effect n's
// functions and the unit's program, the update for a unit (requests, meters,
// the sends overlay), and the refresh on every change.
#include <QLabel>

#include "model/effect_table.h"
#include "model/meter_slots.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/efx_page.h"
#include "ui/box.h"
#include "ui/channel_page_layout.h"
#include "ui/mixer_actions.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/strip_name_edit.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int meter_max = 120;

} // namespace

void efx_view::bind_controls() {
    param_bindings& b = bindings();
    const param_table& table = services().table;
    b.bind_function(effect_fn::fader, [this](uint16_t v) { strip_->set_fader(fader_tenths(v)); });
    b.bind_function(effect_fn::mute, [this](uint16_t v) { strip_->set_mute(v == 0); });
    b.bind_function(effect_fn::monitor, [this](uint16_t v) { strip_->set_solo(level_lit(v)); });
    for (int i = 0; i < send_count; ++i) {
        value_cell* cell = sends_[static_cast<size_t>(i)];
        b.bind_function(send_function(i), [cell](uint16_t v) { send_tile_show(cell, v); });
    }
    b.bind_function(effect_fn::eq_on, [this](uint16_t v) { bypass_->setChecked(v == 0); });
    eq_.bind(b);
    b.bind_function(effect_fn::effect_type, [this](uint16_t v) { show_type(v); });
    b.bind_function(effect_fn::param1, [this, &table](uint16_t p, uint16_t) {
        param1_->set_value(param_text(table, p));
    });
    b.bind_function(effect_fn::param2, [this, &table](uint16_t p, uint16_t) {
        param2_->set_value(param_text(table, p));
    });
    for (int unit = 0; unit < effect_count; ++unit)
        b.bind(static_cast<uint16_t>(id_effect_program_first + unit), [this, unit](uint16_t v) {
            if (unit == n_) show_program(v);
        });
}

// "效果%d" for a factory program, "效果(用户%d)" counted from 1 for a user one.
void efx_view::show_program(uint16_t program) {
    const int user = static_cast<int>(program) - effect_fn::user_program_first + 1;
    effect_->set_title(user >= 1 ? QString::asprintf(vk::tr("效果(用户%d)"), user).toStdString()
                                 : QString::asprintf(vk::tr("效果%d"), program).toStdString());
    show_edit_image();
}

// The type's name, and the parameter tiles titled after its parameters. A
// type the mixer changed has other parameters: they are asked for, unless
// this page is writing the type together with its parameters.
void efx_view::show_type(uint16_t type) {
    const bool known = type >= 1 && type <= effect_type_count;
    effect_->set_value(known ? effect_name(type) : "-");
    param1_->set_title(known ? effect_label_a(type) : vk::tr("参数1"));
    param2_->set_title(known ? effect_label_b(type) : vk::tr("参数2"));
    if (!writing_type_)
        services().table.param_request_n(id(effect_fn::param1),
                                         effect_fn::params_last - effect_fn::param1 + 1);
}

// Only a user program has a type to edit.
void efx_view::show_edit_image() {
    obj_set_hidden(edit_, selection_.selected() != effect_ || !user_program());
}

void efx_view::param_changed(uint16_t id, uint16_t value, bool pushed) {
    bindings().dispatch(id, value);
    // The sends overlay shows every input's send into this effect: it sees
    // every change, not only this unit's.
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.param_changed(p, id, value, pushed); });
}

// Every id of the unit asked for, then each redrawn in id order; both
// program words likewise.
void efx_view::request_channel() {
    param_table& table = services().table;
    const uint16_t first = id(0);
    table.param_request_n(first, effect_fn::count);
    for (int f = 0; f < effect_fn::count; ++f)
        param_redraw(services(), static_cast<uint16_t>(first + f));
    for (int unit = 0; unit < effect_count; ++unit)
        param_refresh(services(), static_cast<uint16_t>(id_effect_program_first + unit));
}

void efx_view::bind_meters() {
    meter_bindings_.clear();
    for (const meter_source& s : strip_meter_sources(kind_effect, n_, 1))
        meter_bindings_.push_back({strip_->meter_widget(0), s});
    meter_ids_ = meter_ids_of(meter_bindings_);
    strip_->set_meter_layout(0);
    strip_->set_meter_range(channel_strip::all_meters, 0, meter_max);
    strip_->set_meter(channel_strip::all_meters, 0);
}

void efx_view::update(int n) {
    if (n < 0 || n >= effect_count) n = n_;
    if (!keep_return_) return_ = channel_return_take(services());
    n_ = n;
    bindings().show_channel(kind_effect, n_);
    eq_.show_channel(kind_effect, n_);
    const channel_model& channels = services().table.channels();
    strip_->set_corner_text(QString::fromStdString(channels.chan_name(kind_effect, n_)));
    strip_show_name(strip_,
                    QString::fromStdString(strip_display_name(services(), kind_effect, n_)));
    box(strip_->name_label()).bg(strip_name_color(strip_look::effect));
    strip_->fader_control()->set_knob_image(strip_knob_path(strip_look::effect, false));
    set_texts();
    request_channel();
    mixer_lights_reset(services());
    program_popup_->close();
    type_popup_->close();
    bind_meters();
    meters_.start();
    selection_.clear();
    show_edit_image();
    overlay_->close();
    if (sends_prepared_) overlay_->forward([n](page_ops& ops, QWidget* p) { ops.update(p, n); });
}

void efx_view::channel_name(int strip, const char* text) {
    overlay_->forward([=](page_ops& ops, QWidget* p) { ops.channel_name(p, strip, text); });
    if (strip != chan_strip(kind_effect, n_)) return;
    strip_show_channel_name(services(), strip_, kind_effect, n_, text);
}

} // namespace vk
