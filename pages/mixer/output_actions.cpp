// What the output page does when the user works it: the selection's
// targets, the buttons and overlays, the strip's controls, keys, the encoder
// and the way back.
#include "model/param_table.h"
#include "pages/mixer/chinfo_page.h"
#include "pages/mixer/output_page.h"
#include "platform/input_map.h"
#include "ui/mixer_actions.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/strip_name_edit.h"
#include "ui/ui_root.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int encoder_select = 0;
constexpr int layer_keep = -2; // the layer page keeps the layer it shows

} // namespace

// Tabs edit the function of their selected line, tiles their function; the
// phase is only stepped, the delay and the shift may be typed.
adjust_target output_view::target_of(QWidget* member) const {
    adjust_target t;
    if (eq_.target_of(member, t)) return t;
    for (const tile& tl : tiles_) {
        if (tl.cell != member) continue;
        t.id = id(tl.function);
        t.entry = tl.function != output_fn::phase;
        t.entry_area = tl.cell->value_area();
        break;
    }
    return t;
}

void output_view::encoder(int encoder, int steps) {
    if (encoder == encoder_select) selection_.adjust(steps);
    if (overlay_->shown())
        overlay_->forward([=](page_ops& ops, QWidget* p) { ops.encoder(p, encoder, steps); });
}

// Esc goes back (or closes the overlay); the others act on the selection,
// or on the overlay while it is shown.
void output_view::key(uint32_t key) {
    if ((key & desktop_key_flag) == 0) return;
    const uint32_t k = key & ~desktop_key_flag;
    if (overlay_->take_key(key)) return;
    if (k == ui_key_esc) {
        go_back();
        return;
    }
    selection_.key(k);
}

void output_view::enter() {
    selection_.clear();
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.enter(p); });
}

void output_view::leave() {
    meters_.stop();
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.leave(p); });
}

// The page has no return target: back always shows the layers.
void output_view::go_back() {
    ui_show_page(page_home_layer, layer_keep);
    mixer_lights_reset(services());
}

void output_view::show_sends_again(int n) {
    ui_show_page(page_output, n);
    show_sends();
}

void output_view::reset_eq() {
    param_table& table = services().table;
    for (int f = output_fn::eq_reset_first; f <= output_fn::eq_reset_last; ++f)
        table.param_set(id(f), table.param_default(id(f)));
}

void output_view::show_overlay(int page) {
    overlay_->show_page(page, n_);
    selection_.clear();
}

void output_view::show_sends() {
    selection_.clear();
    chinfo_show_bus(*overlay_, kind_output, n_);
}

void output_view::strip_event(int event) {
    param_table& table = services().table;
    switch (event) {
    case strip_event_mute:
        table.param_set(id(output_fn::mute), strip_->mute_on() ? 0 : 1);
        break;
    case strip_event_solo:
        table.param_set(id(output_fn::monitor), strip_->solo_on() ? monitor_on_level : 0);
        break;
    case strip_event_fader:
        fader_write(services(), id(output_fn::fader), strip_->fader_control()->value(), true);
        break;
    case strip_event_name:
        strip_edit_name(services(), strip_, kind_output, n_);
        break;
    default:
        break;
    }
}

} // namespace vk
