// What the desktop keys do on the layer page: a selected strip per layer,
// moved with Left / Right, whose fader, mute, solo and channel page the other
// keys reach. Every write goes through the table as one undo step, so the
// strip, the navigation bar and the mixer follow as for a touch.
#include <algorithm>

#include "model/param_table.h"
#include "model/undo_history.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/mixer/kit/strip_binding.h"
#include "pages/mixer/layer_page.h"
#include "ui/base/hscroll_area.h"
#include "ui/base/obj_helpers.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/fader_taper.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/label_button.h"

namespace vk {

namespace {

constexpr int fine_step = 1; // a tenth of a dB

// The taper point next to `tenths_db` in `direction`, or the end of the travel.
int next_scale_point(int tenths_db, int direction) {
    const auto& taper = fader_taper();
    if (direction > 0) {
        const auto it = std::upper_bound(taper.begin(), taper.end(), tenths_db);
        return it != taper.end() ? *it : fader_max_value;
    }
    const auto it = std::lower_bound(taper.begin(), taper.end(), tenths_db);
    return it != taper.begin() ? *(it - 1) : fader_min_value;
}

} // namespace

channel_strip* layer_view::selected_strip() const {
    return current().strips[static_cast<size_t>(selected_[static_cast<size_t>(shown_)])];
}

void layer_view::show_selection() {
    channel_strip* s = selected_strip();
    selection_frame_->follow(s);
    area(shown_)->scroll_into_view(s, false);
}

void layer_view::select_step(int delta) {
    int& slot = selected_[static_cast<size_t>(shown_)];
    slot = std::clamp(slot + delta, 0, layer_slot_count - 1);
    show_selection();
}

void layer_view::fader_step(int direction, bool fine) {
    show_selection();
    channel_strip* s = selected_strip();
    const strip_tag c = strip_tag_unpack(s->tag());
    const int now = s->fader_control()->value();
    const int next = fine
                         ? std::clamp(now + direction * fine_step, fader_min_value, fader_max_value)
                         : next_scale_point(now, direction);
    if (next == now) return;
    undo_step step(services().history);
    fader_write(services(), param_id_of(c.kind, c.n, fader_function(c.kind)), next, false);
}

// The selected strip's button, as a tap on it writes it (group strips have
// no SOLO).
void layer_view::toggle_selected(int event) {
    show_selection();
    channel_strip* s = selected_strip();
    if (event == strip_event_solo && obj_has_hidden(s->solo_button())) return;
    const strip_tag c = strip_tag_unpack(s->tag());
    undo_step step(services().history);
    strip_handle(services(), s, c.kind, c.n, event);
}

void layer_view::toggle_selected_mute() {
    toggle_selected(strip_event_mute);
}

void layer_view::toggle_selected_solo() {
    toggle_selected(strip_event_solo);
}

void layer_view::open_selected() {
    open_channel_page(services(), strip_tag_unpack(selected_strip()->tag()));
}

} // namespace vk
