// What the dynamics overlays show of the table and what they do when the
// user works them: bindings, the update for a channel, the selection's
// targets, the switches, the graphs' drags, keys, the encoder and closing.
#include "model/param_table.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "pages/mixer/dynamics_page.h"
#include "platform/input_map.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/toast.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/gate_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int encoder_select = 0;

} // namespace

// Switches and curves follow their words; tiles show the value texts; the
// graphs take the engineering values.
void dynamics_view::bind_controls() {
    param_bindings& b = bindings();
    const param_table& table = services().table;
    const auto text = [&table](value_cell* cell) {
        return [cell, &table](uint16_t id, uint16_t) { cell->set_value(param_text(table, id)); };
    };
    if (channel_.gate) {
        b.bind_function(input_fn::gate_on, [this](uint16_t v) {
            gate_on_->setChecked(v != 0);
            gate_->set_enabled(v != 0);
        });
        b.bind_function(input_fn::gate_threshold, text(gate_threshold_));
        b.bind_function(input_fn::gate_threshold, [this](uint16_t v) {
            gate_->set_level(static_cast<float>(value_from_raw(vt_gate_threshold, v)));
        });
    }
    b.bind_function(channel_.limiter_on, [this](uint16_t v) {
        limiter_on_->setChecked(v != 0);
        curve_->set_enabled(v != 0);
    });
    b.bind_function(channel_.ratio, text(ratio_));
    b.bind_function(channel_.ratio,
                    [this](uint16_t v) { curve_->set_ratio(value_from_raw(vt_ratio, v)); });
    b.bind_function(channel_.attack, text(attack_));
    b.bind_function(channel_.release, text(release_));
    b.bind_function(channel_.threshold, text(threshold_));
    b.bind_function(channel_.threshold, [this](uint16_t v) {
        curve_->set_threshold(value_from_raw(vt_dyn_threshold, v));
    });
}

// Each id asked for, then drawn from the table at once, one after the
// other (the overlay redraws itself, whichever page hosts it).
void dynamics_view::request_channel() {
    param_table& table = services().table;
    for (int f : channel_.requested) {
        const uint16_t i = id(f);
        table.param_request(i);
        bindings().dispatch(i, table.param_get(i));
    }
}

void dynamics_view::update(int n) {
    const int count = channel_.kind == kind_input ? input_count : output_count;
    if (n >= 0 && n < count) n_ = n;
    bindings().show_channel(channel_.kind, n_);
    set_texts();
    request_channel();
    selection_.clear();
}

void dynamics_view::enter() {
    selection_.clear();
    ui_bring_to_front(close_);
}

void dynamics_view::leave() {
    selection_.clear();
}

void dynamics_view::close() {
    overlay_close(this);
    selection_.clear();
}

uint16_t dynamics_view::id(int function) const {
    return static_cast<uint16_t>(param_id_of(channel_.kind, n_, function));
}

// Every tile edits its function and may be typed into.
adjust_target dynamics_view::target_of(QWidget* member) const {
    adjust_target t;
    for (const tile& tl : tiles_) {
        if (tl.cell != member) continue;
        t.id = id(tl.function);
        t.entry = true;
        t.entry_area = tl.cell->value_area();
        break;
    }
    return t;
}

void dynamics_view::encoder(int encoder, int steps) {
    if (encoder == encoder_select) selection_.adjust(steps);
}

void dynamics_view::key(uint32_t key) {
    if ((key & desktop_key_flag) != 0) selection_.key(key & ~desktop_key_flag);
}

void dynamics_view::gate_switched() {
    const bool on = gate_on_->isChecked();
    services().table.param_set_quiet(id(input_fn::gate_on), on ? 1 : 0);
    gate_->set_enabled(on);
}

void dynamics_view::limiter_switched() {
    const bool on = limiter_on_->isChecked();
    services().table.param_set_quiet(id(channel_.limiter_on), on ? 1 : 0);
    curve_->set_enabled(on);
}

// Only the level is the gate's: the times shown go back to their fixed
// values after every move.
void dynamics_view::gate_dragged() {
    gate_->set_attack(gate_attack_shown);
    gate_->set_hold(gate_hold_shown);
    gate_->set_release(gate_release_shown);
    services().table.param_set(
        id(input_fn::gate_threshold),
        static_cast<uint16_t>(value_to_raw(vt_gate_threshold, gate_->level())));
}

// Threshold first, then ratio: two writes.
void dynamics_view::curve_dragged() {
    param_table& table = services().table;
    table.param_set(id(channel_.threshold),
                    static_cast<uint16_t>(value_to_raw(vt_dyn_threshold, curve_->threshold())));
    table.param_set(id(channel_.ratio),
                    static_cast<uint16_t>(value_to_raw(vt_ratio, curve_->ratio())));
}

} // namespace vk
