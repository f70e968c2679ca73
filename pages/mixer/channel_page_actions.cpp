// What the channel pages do alike when the user works them: the selection's
// targets, keys, the encoder, the strip, reset and the way back, and the
// page operations passed on to the overlay.
#include "model/channel_roles.h"
#include "model/param_table.h"
#include "pages/mixer/channel_page.h"
#include "pages/mixer/kit/strip_binding.h"
#include "pages/mixer/kit/strip_name_edit.h"
#include "platform/input_map.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/value_cell.h"

namespace vk {

namespace {

constexpr int encoder_select = 0;

} // namespace

// Tabs edit the function of their selected line, tiles their function.
adjust_target channel_page_view::target_of(QWidget* member) const {
    adjust_target t;
    if (eq_.target_of(member, t)) return t;
    for (const tile& tl : tiles_) {
        if (tl.cell != member) continue;
        t.id = tile_id(tl.function);
        t.entry = tl.typed;
        t.entry_area = tl.cell->value_area();
        break;
    }
    return t;
}

void channel_page_view::adjust(int steps) {
    selection_.adjust(steps);
}

void channel_page_view::encoder(int encoder, int steps) {
    if (encoder == encoder_select) adjust(steps);
    if (overlay_->shown()) overlay_->forward([=](page_view& v) { v.encoder(encoder, steps); });
}

void channel_page_view::key(uint32_t key) {
    if ((key & desktop_key_flag) == 0) return;
    const uint32_t k = key & ~desktop_key_flag;
    if (take_key(k)) return;
    if (overlay_->take_key(key)) return;
    if (k == ui_key_esc) {
        go_back();
        return;
    }
    selection_.key(k);
}

void channel_page_view::enter() {
    selection_.clear();
    entered();
    overlay_->forward([](page_view& v) { v.enter(); });
}

void channel_page_view::leave() {
    meters_.stop();
    leaving();
    overlay_->forward([](page_view& v) { v.leave(); });
}

void channel_page_view::go_back() {
    const channel_return target = return_;
    return_ = {};
    channel_page_return(services(), target);
}

void channel_page_view::reset_eq() {
    param_table& table = services().table;
    for (int f = roles_.eq.reset_first; f <= roles_.eq.reset_last; ++f)
        table.param_set(id(f), table.param_default(id(f)));
}

void channel_page_view::strip_event(int event) {
    if (strip_handle(services(), frame_.strip, roles_.kind, n_, event)) return;
    if (event == strip_event_name) strip_edit_name(services(), frame_.strip, roles_.kind, n_);
}

} // namespace vk
