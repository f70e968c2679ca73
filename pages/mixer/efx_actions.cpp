// What the effects page does when the user works it: the selection's
// targets, the program and type popups, the encoder on the program and the
// sends overlay.
#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/undo_history.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/efx_page.h"
#include "platform/input_map.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/value_cell.h"

namespace vk {

// The "效果" tile edits the unit's program (only stepped); the other members
// as on every channel page.
adjust_target efx_view::target_of(QWidget* member) const {
    if (member != effect_) return channel_page_view::target_of(member);
    adjust_target t;
    t.id = program_id();
    return t;
}

// A program reaches the mixer at once, not at the next write cadence.
void efx_view::adjust(int steps) {
    const uint16_t selected = selection().selected_id();
    const bool program_selected = selected == program_id();
    const uint16_t before = program();
    selection().adjust(steps);
    if (!program_selected || program() == before) return;
    services().engine.param_send_now(selected, program());
    services().table.param_notify(selected);
}

// While a popup is open, keys belong to it: Esc closes it.
bool efx_view::take_key(uint32_t ui_key) {
    if (!program_popup_->isVisible() && !type_popup_->isVisible()) return false;
    if (ui_key == ui_key_esc) close_popups();
    return true;
}

void efx_view::close_popups() {
    program_popup_->close();
    type_popup_->close();
}

void efx_view::show_sends_again(int n) {
    show_keeping_return(n);
    show_sends();
}

void efx_view::show_sends() {
    selection().clear();
    show_edit_image();
    sends_prepared_ = true;
    chinfo_show_bus(*overlay(), kind_effect, channel());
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
    const int type = effect_fn::types_per_unit * channel() + index + 1;
    int first = 0;
    int second = 0;
    if (!effect_defaults(type, first, second)) return;
    param_table& table = services().table;
    undo_step step(services().history); // named after the type it sets
    writing_type_ = true;
    table.param_set(id(effect_fn::effect_type), static_cast<uint16_t>(type));
    table.param_set(id(effect_fn::param1), static_cast<uint16_t>(first));
    table.param_set(id(effect_fn::param2), static_cast<uint16_t>(second));
    writing_type_ = false;
}

} // namespace vk
