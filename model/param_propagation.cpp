// How one user change spreads: stereo partners, pair clean-up, linked channels,
// outputs following the main level, and linked input pairs.
#include "model/param_observer.h"
#include "model/param_table.h"
#include "model/value_convert.h"

namespace vk {

namespace {

// Functions with a role in the stereo rules: the two monitor sends of a pair
// swap sides, and an input's left main send stays per channel. Effects number
// their monitor sends as outputs do.
constexpr int out_send_a = output_fn::monitor;
constexpr int out_send_b = output_fn::monitor_right;
constexpr int in_fixed = input_fn::main_send_left;
constexpr int in_send_a = input_fn::monitor;
constexpr int in_send_b = input_fn::monitor_right;
static_assert(effect_fn::monitor == out_send_a && effect_fn::monitor_right == out_send_b);

uint16_t id_of(int kind, int n, int f) {
    return static_cast<uint16_t>(param_id_of(kind, n, f));
}

} // namespace

uint16_t param_table::stereo_partner(uint16_t id) const {
    const int kind = param_class(id);
    const int n = param_index(id);
    const int f = param_func(id);
    const bool first = channels_.chan_is_pair(kind, n);
    switch (kind) {
    case kind_output:
        if (first) {
            if (f == out_send_b) return id_of(kind, n + 1, out_send_a);
            if (f == out_send_a) return id_of(kind, n + 1, out_send_b);
            return static_cast<uint16_t>(id + class_block_of(kind)->stride);
        }
        return f == out_send_a ? id_of(kind, n, out_send_b) : param_none;
    case kind_effect:
        return f == out_send_a ? id_of(kind, n, out_send_b) : param_none;
    case kind_input:
        if (first) {
            if (f == in_fixed) return param_none;
            if (f == in_send_a) return id_of(kind, n + 1, in_send_b);
            if (f == in_send_b) return id_of(kind, n + 1, in_send_a);
            return static_cast<uint16_t>(id + class_block_of(kind)->stride);
        }
        return f == in_send_a ? id_of(kind, n, in_send_b) : param_none;
    default:
        return param_none;
    }
}

void param_table::set_with_propagation(uint16_t id, uint16_t raw, bool notify_self) {
    if (id > param_last_id) return;
    param_store(id, raw);
    if (param_class(id) == kind_group) {
        if (notify_self) param_notify(id);
        return;
    }
    const uint16_t partner = stereo_partner(id);
    if (partner != param_none) param_store(partner, raw);
    pair_cleanup(id);
    if (notify_self) param_notify(id);
    link_follow(id);
    main_follow(id, raw);
    pair_follow(id, raw);
}

// Changing the first channel's monitor send of a stereo pair clears the other
// send word of both channels.
void param_table::pair_cleanup(uint16_t id) {
    const int kind = param_class(id);
    const int n = param_index(id);
    if (!channels_.chan_is_pair(kind, n)) return;
    const int f = param_func(id);
    uint16_t own = param_none;
    if (kind == kind_output && f == out_send_a) own = id_of(kind, n, out_send_b);
    if (kind == kind_input && f == in_send_a) own = id_of(kind, n, in_send_b);
    if (own == param_none) return;
    param_store(own, 0);
    const uint16_t partner = stereo_partner(own);
    if (partner != param_none) param_store(partner, 0);
}

void param_table::store_and_notify(uint16_t id, uint16_t raw) {
    param_store(id, raw);
    param_notify(id);
}

// Channels in the same link group take the same value of the same function.
// Only positions of the changed channel's own class follow: a position of
// another class has a different block layout.
void param_table::link_follow(uint16_t id) {
    if (applying_remote_) return;
    const int kind = param_class(id);
    if (kind != kind_input && kind != kind_output && kind != kind_effect) return;
    const int n = param_index(id);
    const int position = link_position(kind, n);
    const int class_base = position - n;
    const class_block* block = class_block_of(kind);
    uint8_t members[link_groups_max];
    const int count = groups_.link_groups_members(position, false, members, link_groups_max);
    const uint16_t v = param_get(id);
    for (int i = 0; i < count; ++i) {
        const int m = members[i] - class_base;
        if (m < 0 || m >= block->channels) continue;
        store_and_notify(id_of(kind, m, param_func(id)), v);
    }
}

// The mixer has grouped outputs follow the main level itself: the program's
// copy follows with its own writes, which the undo history does not hear.
void param_table::main_follow(uint16_t id, uint16_t raw) {
    if (id != id_main_level) return;
    const uint16_t mask = param_get(id_main_follow);
    for (int k = 0; k < output_fn::aux_count; ++k) {
        if ((mask >> k & 1u) == 0) continue;
        const uint16_t follower = id_of(kind_output, k, output_fn::fader);
        param_store_own(follower, raw);
        param_notify(follower);
    }
}

void param_table::main_follow_again() {
    main_follow(id_main_level, param_get(id_main_level));
}

// Linked input pairs (input link word) share every value except the balance.
void param_table::pair_follow(uint16_t id, uint16_t raw) {
    if (param_class(id) != kind_input || param_type(id) == vt_balance) return;
    const int n = param_index(id);
    if (!chan_link_get(kind_input, n)) return;
    const int f = param_func(id);
    const int other = n ^ 1;
    if (other >= input_count) return;
    store_and_notify(id_of(kind_input, other, f), raw);
    if (f == in_send_a) param_store(id_of(kind_input, other, in_send_b), raw);
}

} // namespace vk
