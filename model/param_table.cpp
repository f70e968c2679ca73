/*
 * Holds the mixer's values in memory and treats a change by where it comes from. User edits pass
 * the gate in set_bracketed, spread through set_with_propagation and reach store_marked, which
 * queues the id in writes_. Values from the mixer arrive through param_apply, which settles the id
 * in reads_ instead. The listener is called before values_ is overwritten, because it is given the
 * old value along with the new one.
 */
#include "model/param_table.h"

#include <algorithm>

#include "model/param_observer.h"
#include "model/store_listener.h"
#include "model/value_convert.h"

namespace vk {

namespace {

bool is_channel_class(uint16_t id) {
    const int c = param_class(id);
    return c >= kind_input && c <= kind_group;
}

} // namespace

param_table::param_table(const channel_model& channels) : channels_(channels) {}

uint16_t param_table::param_get(uint16_t id) const {
    return id <= param_last_id ? values_[id] : 0;
}

double param_table::param_value(uint16_t id) const {
    return value_from_raw(param_type(id), param_get(id));
}

uint16_t param_table::param_default(uint16_t id) const {
    return id <= param_last_id ? defaults_[id] : 0;
}

void param_table::load_defaults(const std::array<uint16_t, param_count>& image) {
    values_ = image;
    defaults_ = image;
}

void param_table::param_store(uint16_t id, uint16_t raw) {
    if (id > param_last_id) return;
    if (listener_ != nullptr) listener_->local_stored(id, values_[id], raw);
    store_marked(id, raw);
}

void param_table::param_store_own(uint16_t id, uint16_t raw) {
    if (id > param_last_id) return;
    store_marked(id, raw);
}

// There is no comparison with the old value, so storing an equal value still queues the id for
// sending.
void param_table::store_marked(uint16_t id, uint16_t raw) {
    values_[id] = raw;
    if (observer_ != nullptr && is_channel_class(id)) observer_->channel_param_stored(id);
    writes_.set(id);
    writes_.set_pending(true);
    writes_.arm(id);
}

void param_table::set_edit_gate(edit_gate* g) {
    gate_ = g;
    // A gate attached after the lock state was set would otherwise not learn it until the next
    // set_panel_locked.
    if (gate_ != nullptr) gate_->set_locked(panel_locked_);
}

void param_table::set_panel_locked(bool on) {
    panel_locked_ = on;
    if (gate_ != nullptr) gate_->set_locked(on);
}

bool param_table::edit_allowed(edit_gate::edit_kind kind) {
    return gate_ == nullptr || gate_->edit_allowed(kind);
}

void param_table::user_action_begin() {
    ++action_depth_;
    if (gate_ != nullptr) gate_->action_begin();
    if (listener_ != nullptr) listener_->local_change_begin();
}

// The refused ids are redrawn last, so that what a handler showed of its
// attempt gives way to the table's value.
void param_table::user_action_end() {
    // An end without a begin is ignored, so the depth stays at zero or above and neither listener
    // nor gate gets an unmatched end.
    if (action_depth_ == 0) return;
    if (--action_depth_ == 0) {
        std::vector<uint16_t> ids;
        // Swapping empties refused_ before the redraws, so an observer that causes a new refusal
        // cannot disturb the loop.
        ids.swap(refused_);
        for (uint16_t id : ids)
            param_notify(id);
    }
    if (listener_ != nullptr) listener_->local_change_end();
    if (gate_ != nullptr) gate_->action_end();
}

void param_table::refused(uint16_t id) {
    // Outside an action no end will follow to redraw the control, so it is redrawn at once.
    if (action_depth_ == 0) {
        param_notify(id);
        return;
    }
    // Each id is kept once: a drag refused twenty times on one fader costs one redraw.
    if (std::find(refused_.begin(), refused_.end(), id) == refused_.end()) refused_.push_back(id);
}

bool param_table::edits_held() const {
    return gate_ != nullptr && gate_->held();
}

void param_table::param_notify(uint16_t id) {
    // The observer gets the stored value, which is what puts a refused control back.
    if (observer_ != nullptr && id <= param_last_id) observer_->param_changed(id, values_[id]);
}

void param_table::param_apply(uint16_t id, uint16_t raw) {
    if (id > param_last_id) return;
    if (listener_ != nullptr) listener_->remote_stored(id, values_[id], raw);
    values_[id] = raw;
    if (param_is_meter(id)) ++meter_serial_;
    if (observer_ != nullptr && is_channel_class(id)) observer_->channel_param_stored(id);
    reads_.acknowledge(id);
}

void param_table::param_request(uint16_t id) {
    if (id > param_last_id) return;
    const bool held_back = param_is_meter(id) && (panel_locked_ || recall_pending_);
    if (!held_back) {
        reads_.set(id);
        reads_.set_pending(true);
    }
    reads_.arm(id);
}

void param_table::param_request_n(uint16_t first, int count) {
    // Stops at the last id: first 2617 with count 5 requests only 2617 and 2618.
    for (int i = 0; i < count && first + i <= param_last_id; ++i) {
        param_request(static_cast<uint16_t>(first + i));
    }
}

void param_table::param_request_range(uint16_t first, uint16_t last) {
    if (last < first) return;
    param_request_n(first, last - first + 1);
}

void param_table::param_request_every_id(pending_writes writes) {
    if (writes == pending_writes::drop) writes_.clear_all();
    reads_.set_all();
    // Has to come after set_all, which would set the meter bits again.
    if (panel_locked_ || recall_pending_) {
        for (uint16_t id = 0; id <= param_last_id; ++id) {
            if (param_is_meter(id)) reads_.clear(id);
        }
    }
    for (uint16_t id = 0; id <= param_last_id; ++id)
        reads_.arm(id);
    reads_.set_pending(true);
}

void param_table::param_set(uint16_t id, uint16_t raw) {
    set_bracketed(id, raw, true);
}

void param_table::param_set_quiet(uint16_t id, uint16_t raw) {
    set_bracketed(id, raw, false);
}

// The change and everything it spreads to reach the listener as one unit.
void param_table::set_bracketed(uint16_t id, uint16_t raw, bool notify_self) {
    // Checked before the bracket opens, so a refused edit never reaches the listener.
    if (!edit_allowed()) {
        refused(id);
        return;
    }
    if (listener_ != nullptr) listener_->local_change_begin();
    set_with_propagation(id, raw, notify_self);
    if (listener_ != nullptr) listener_->local_change_end();
}

// Neither param_store nor param_apply calls this, so link_follow works with the grouping of the
// last rebuild until it is called again.
void param_table::link_groups_rebuild() {
    uint8_t bytes[link_position_count];
    for (int p = 0; p < link_position_count; ++p) {
        bytes[p] = static_cast<uint8_t>(param_get(link_group_first_id + p) & 0xFF);
    }
    groups_.link_groups_build(bytes, link_position_count);
}

} // namespace vk
