// What the input page does when the user works it: the selection's targets,
// the buttons, linking a pair, the strip's controls, keys and the encoder.
#include "model/param_table.h"
#include "model/value_convert.h"
#include "pages/mixer/input_page.h"
#include "platform/input_map.h"
#include "ui/channel_page_layout.h"
#include "ui/mixer_actions.h"
#include "ui/overlay_switcher.h"
#include "ui/page_services.h"
#include "ui/strip_name_edit.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int encoder_select = 0;
constexpr uint16_t balance_centre = 100;
constexpr uint16_t balance_hard_left = 0;
constexpr uint16_t balance_hard_right = 200;

} // namespace

// Tiles edit their function (the phase only with +/-), tabs the function of
// their selected line, the pan the balance; only values may be typed.
adjust_target input_view::target_of(QWidget* member) const {
    adjust_target t;
    if (eq_.target_of(member, t)) return t;
    if (member == strip_->pan_control()) {
        t.id = id(input_fn::balance);
        return t;
    }
    for (const tile& tl : tiles_) {
        if (tl.cell != member) continue;
        t.id = send_id(tl.function);
        t.entry = tl.function != input_fn::phase;
        t.entry_area = tl.cell->value_area();
        break;
    }
    return t;
}

void input_view::encoder(int encoder, int steps) {
    if (encoder == encoder_select) selection_.adjust(steps);
    if (overlay_->shown())
        overlay_->forward([=](page_ops& ops, QWidget* p) { ops.encoder(p, encoder, steps); });
}

// Esc goes back (or closes the overlay); the others act on the selection,
// or on the overlay while it is shown.
void input_view::key(uint32_t key) {
    if ((key & desktop_key_flag) == 0) return;
    const uint32_t k = key & ~desktop_key_flag;
    if (overlay_->take_key(key)) return;
    if (k == ui_key_esc) {
        go_back();
        return;
    }
    selection_.key(k);
}

void input_view::enter() {
    selection_.clear();
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.enter(p); });
}

void input_view::leave() {
    meters_.stop();
    overlay_->forward([](page_ops& ops, QWidget* p) { ops.leave(p); });
}

void input_view::go_back() {
    const channel_return target = return_;
    return_ = {};
    channel_page_return(services(), target);
}

void input_view::reset_eq() {
    param_table& table = services().table;
    for (int f = input_fn::eq_reset_first; f < input_fn::count; ++f)
        table.param_set(id(f), table.param_default(id(f)));
}

void input_view::show_dynamics() {
    overlay_->show_page(page_charts, n_);
    selection_.clear();
}

void input_view::toggle_prefader(int function) {
    send_toggle_prefader(services().table, send_id(function));
}

// Linked: the pair is split and both balances go to the centre. Not linked:
// this channel's settings are copied to its partner (balances untouched),
// the pair is panned hard left and right, and then linked.
void input_view::toggle_link() {
    param_table& table = services().table;
    const int first = n_ & ~1;
    const auto set_balance = [&](int n, uint16_t raw) {
        const uint16_t balance = param_id_of(kind_input, n, input_fn::balance);
        table.param_set_quiet(balance, raw);
        table.param_notify(balance);
    };
    if (table.chan_link_get(kind_input, n_)) {
        table.chan_link_set(kind_input, n_, false);
        set_balance(first, balance_centre);
        set_balance(first + 1, balance_centre);
        return;
    }
    const int partner = n_ ^ 1;
    for (int f = 0; f < input_fn::count; ++f) {
        const uint16_t from = id(f);
        if (param_type(from) == vt_balance) continue;
        const uint16_t to = param_id_of(kind_input, partner, f);
        table.param_set_quiet(to, table.param_get(from));
        nav_fader_follow(services(), to);
    }
    set_balance(first, balance_hard_left);
    set_balance(first + 1, balance_hard_right);
    table.chan_link_set(kind_input, n_, true);
}

void input_view::strip_event(int event) {
    param_table& table = services().table;
    switch (event) {
    case strip_event_mute:
        table.param_set(id(input_fn::mute), strip_->mute_on() ? 0 : 1);
        break;
    case strip_event_solo: {
        const uint16_t monitor = id(input_fn::monitor);
        table.param_set(monitor, strip_->solo_on() ? input_monitor_on
                                                   : level_set_bit14(table.param_get(monitor)));
        break;
    }
    case strip_event_phantom:
        table.param_set(id(input_fn::phantom), strip_->phantom_on() ? 1 : 0);
        break;
    case strip_event_pan:
        table.param_set(id(input_fn::balance),
                        static_cast<uint16_t>(value_to_raw(vt_balance, strip_->pan())));
        break;
    case strip_event_fader:
        fader_write(services(), id(input_fn::fader), strip_->fader_control()->value(), true);
        break;
    case strip_event_name:
        strip_edit_name(services(), strip_, kind_input, n_);
        break;
    default:
        break;
    }
}

} // namespace vk
