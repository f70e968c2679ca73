/*
 * Maps parameter ids to redraw functions. Fixed entries match an id directly; function entries
 * match only when the id belongs to the channel last given to show_channel. Dispatch, is_bound and
 * ids() share that rule, so changing the channel redirects them all without binding again.
 */
#include "ui/kit/param_bindings.h"

#include <algorithm>

#include "model/param_desc.h"
#include "ui/kit/page_services.h"

namespace vk {

// Redraws nothing: the new channel's values appear with refresh_all or the next dispatch.
void param_bindings::show_channel(int kind, int n) {
    kind_ = kind;
    n_ = n;
}

int param_bindings::shown_function(uint16_t id) const {
    if (functions_.empty() || kind_ == kind_none) return -1;
    // With channel 3 of a kind shown, the same function of channel 4 gives -1 and runs no function
    // entry.
    if (param_class(id) != kind_ || param_index(id) != n_) return -1;
    return param_func(id);
}

// Does not stop at the first match: several widgets may be bound to one id, and fixed entries run
// before function entries.
bool param_bindings::dispatch(uint16_t id, uint16_t value) const {
    bool found = false;
    for (const fixed_entry& e : fixed_) {
        if (e.id != id) continue;
        e.fn(id, value);
        found = true;
    }
    const int function = shown_function(id);
    if (function < 0) return found;
    for (const function_entry& e : functions_) {
        if (e.function != function) continue;
        e.fn(id, value);
        found = true;
    }
    return found;
}

bool param_bindings::is_bound(uint16_t id) const {
    const int function = shown_function(id);
    return std::any_of(fixed_.begin(), fixed_.end(),
                       [id](const fixed_entry& e) { return e.id == id; }) ||
           std::any_of(functions_.begin(), functions_.end(),
                       [function](const function_entry& e) { return e.function == function; });
}

std::vector<uint16_t> param_bindings::ids() const {
    std::vector<uint16_t> out;
    auto add = [&out](uint16_t id) {
        // The linear search drops duplicates while keeping binding order, so an id bound twice is
        // requested once.
        if (param_valid(id) && std::find(out.begin(), out.end(), id) == out.end())
            out.push_back(id);
    };
    for (const fixed_entry& e : fixed_)
        add(e.id);
    if (kind_ != kind_none)
        for (const function_entry& e : functions_)
            add(param_id_of(kind_, n_, e.function));
    for (uint16_t id : extra_)
        add(id);
    return out;
}

void param_bindings::refresh_all(page_services& s) const {
    // ids() returns its own list, so the loop does not depend on the entries while setters run.
    for (uint16_t id : ids())
        param_refresh(s, id);
}

} // namespace vk
