// What the input page does when the user works it: the selection's targets,
// linking a pair and the dynamics overlay.
#include "model/param_table.h"
#include "pages/mixer/input_page.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/pan_slider.h"

namespace vk {

namespace {

constexpr uint16_t balance_centre = 100;
constexpr uint16_t balance_hard_left = 0;
constexpr uint16_t balance_hard_right = 200;

} // namespace

// The pan edits the balance (only stepped); the other members as on every
// channel page.
adjust_target input_view::target_of(QWidget* member) const {
    if (member != strip()->pan_control()) return channel_page_view::target_of(member);
    adjust_target t;
    t.id = id(input_fn::balance);
    return t;
}

// The main right send of a stereo strip is its partner's function 18.
uint16_t input_view::tile_id(int function) const {
    if (function == input_fn::main_send_right && stereo_)
        return param_id_of(kind_input, channel() + 1, function);
    return id(function);
}

void input_view::show_dynamics() {
    overlay()->show_page(page_charts, channel());
    selection().clear();
}

// Linked: the pair is split and both balances go to the centre. Not linked:
// this channel's settings are copied to its partner (balances untouched),
// the pair is panned hard left and right, and then linked.
void input_view::toggle_link() {
    param_table& table = services().table;
    const int n = channel();
    const int first = n & ~1;
    const auto set_balance = [&](int channel, uint16_t raw) {
        const uint16_t balance = param_id_of(kind_input, channel, input_fn::balance);
        table.param_set_quiet(balance, raw);
        table.param_notify(balance);
    };
    if (table.chan_link_get(kind_input, n)) {
        table.chan_link_set(kind_input, n, false);
        set_balance(first, balance_centre);
        set_balance(first + 1, balance_centre);
        return;
    }
    const int partner = n ^ 1;
    for (int f = 0; f < input_fn::count; ++f) {
        const uint16_t from = id(f);
        if (param_type(from) == vt_balance) continue;
        const uint16_t to = param_id_of(kind_input, partner, f);
        table.param_set_quiet(to, table.param_get(from));
        nav_fader_follow(services(), to);
    }
    set_balance(first, balance_hard_left);
    set_balance(first + 1, balance_hard_right);
    table.chan_link_set(kind_input, n, true);
}

} // namespace vk
