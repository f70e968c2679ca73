// What the effects page does when the user works it: the selection's
// targets, the program and type popups, the buttons, the strip's controls,
// keys, the encoder and the way back.
#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/undo_history.h"
#include "model/value_convert.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/efx_page.h"
#include "platform/input_map.h"
#include "ui/mixer_actions.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/strip_name_edit.h"
#include "ui/ui_root.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int encoder_select = 0;

} // namespace

// Tabs edit the function of their selected line; the "效果" tile the unit's
// program; the other tiles their function. Only sends take typed values.
adjust_target efx_view::target_of(QWidget* member) const {
    adjust_target t;
    if (eq_.target_of(member, t)) return t;
    if (member == effect_) {
        t.id = program_id();
        return t;
    }
    for (const tile& tl : tiles_) {
        if (tl.cell != member) continue;
        t.id = id(tl.function);
        t.entry = tl.function != effect_fn::param1 && tl.function != effect_fn::param2;
        t.entry_area = tl.cell->value_area();
        break;
    }
    return t;
}

// A program reaches the mixer at once, not at the next write cadence.
void efx_view::encoder(int encoder, int steps) {
    if (encoder != encoder_select) return;
    const uint16_t selected = selection_.selected_id();
    const bool program_selected = selected == program_id();
    const uint16_t before = program();
    selection_.adjust(steps);
    if (!program_selected || program() == before) return;
    services().engine.param_send_now(selected, program());
    services().table.param_notify(selected);
}

// Esc goes back (or closes a popup or the overlay); the others act on the
// selection, or on the overlay while it is shown.
void efx_view::key(uint32_t key) {
    if ((key & desktop_key_flag) == 0) return;
    const uint32_t k = key & ~desktop_key_flag;
    if (program_popup_->isVisible() || type_popup_->isVisible()) {
        if (k == ui_key_esc) {
            program_popup_->close();
            type_popup_->close();
        }
        return;
    }
    if (overlay_->take_key(key)) return;
    if (k == ui_key_esc) {
        go_back();
        return;
    }
    selection_.key(k);
}

void efx_view::enter() {
    selection_.clear();
    show_edit_image();
}

void efx_view::leave() {
    meters_.stop();
    program_popup_->close();
    type_popup_->close();
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.leave(p); });
    overlay_->close();
}

void efx_view::go_back() {
    const channel_return target = return_;
    return_ = {};
    channel_page_return(services(), target);
}

void efx_view::show_sends_again(int n) {
    keep_return_ = true;
    ui_show_page(page_efx, n);
    keep_return_ = false;
    show_sends();
}

void efx_view::show_sends() {
    selection_.clear();
    show_edit_image();
    sends_prepared_ = true;
    chinfo_show_bus(*overlay_, kind_effect, n_);
}

void efx_view::reset_eq() {
    param_table& table = services().table;
    for (int f = effect_fn::eq_reset_first; f <= effect_fn::eq_reset_last; ++f)
        table.param_set(id(f), table.param_default(id(f)));
}

// A factory program checks the entry of its type; a user program none.
void efx_view::open_program_popup() {
    const int type = services().table.param_get(id(effect_fn::effect_type));
    program_popup_->check(!user_program() && type >= 1 ? (type - 1) % effect_fn::types_per_unit
                                                       : choice_popup::none);
    program_popup_->open();
}

// Only a user program's type may be picked; the entry of the current type
// is checked.
void efx_view::open_type_popup() {
    if (!user_program()) return;
    const int type = services().table.param_get(id(effect_fn::effect_type));
    type_popup_->check(type >= 1 ? (type - 1) % effect_fn::types_per_unit : choice_popup::none);
    type_popup_->open();
}

void efx_view::pick_program(int index) {
    if (index == choice_popup::none) return;
    services().table.param_set(program_id(), static_cast<uint16_t>(index + 1));
}

// The type, then its two default parameters, in this order; the page does
// not ask the mixer for the parameters of the type it is writing.
void efx_view::pick_type(int index) {
    if (index == choice_popup::none) return;
    const int type = effect_fn::types_per_unit * n_ + index + 1;
    int first = 0;
    int second = 0;
    if (!effect_defaults(type, first, second)) return;
    param_table& table = services().table;
    undo_step step(services().history, "Effect type");
    writing_type_ = true;
    table.param_set(id(effect_fn::effect_type), static_cast<uint16_t>(type));
    table.param_set(id(effect_fn::param1), static_cast<uint16_t>(first));
    table.param_set(id(effect_fn::param2), static_cast<uint16_t>(second));
    writing_type_ = false;
}

void efx_view::strip_event(int event) {
    param_table& table = services().table;
    switch (event) {
    case strip_event_mute:
        table.param_set(id(effect_fn::mute), strip_->mute_on() ? 0 : 1);
        break;
    case strip_event_solo:
        table.param_set(id(effect_fn::monitor), strip_->solo_on() ? monitor_on_level : 0);
        break;
    case strip_event_fader:
        fader_write(services(), id(effect_fn::fader), strip_->fader_control()->value(), true);
        break;
    case strip_event_name:
        strip_edit_name(services(), strip_, kind_effect, n_);
        break;
    default:
        break;
    }
}

} // namespace vk
