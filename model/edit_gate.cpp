/*
 * Works out from the offline and locked flags whether a user change may pass, and counts nested
 * actions so that several refusals in one action call the hook once.
 */
#include "model/edit_gate.h"

namespace vk {

edit_gate::hold edit_gate::current() const {
    if (offline_) return hold::offline;
    return locked_ ? hold::locked : hold::none;
}

edit_gate::hold edit_gate::blocking(edit_kind kind) const {
    const hold h = current();
    if (h == hold::locked && kind == edit_kind::lock_command) return hold::none;
    return h;
}

bool edit_gate::edit_allowed(edit_kind kind) {
    const hold h = blocking(kind);
    if (h == hold::none) return true;
    // Outside an action, at depth 0, each refusal counts as the first.
    const bool first = action_depth_ == 0 || !reported_in_action_;
    if (action_depth_ > 0) reported_in_action_ = true;
    if (first && refusal_) refusal_(h);
    return false;
}

void edit_gate::action_begin() {
    if (action_depth_++ == 0) reported_in_action_ = false;
}

void edit_gate::action_end() {
    if (action_depth_ > 0) --action_depth_;
}

} // namespace vk
