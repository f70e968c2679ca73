/*
 * Fills one descriptor per channel kind with the function numbers of that kind's block, so that
 * callers can treat the kinds alike. Each builder pulls in its own kind's vocabulary, so the same
 * name, such as fader, means that kind's function. The descriptors are built on first use and
 * shared from then on, and the small lookups at the end just read a role from them.
 */
#include "model/channel_roles.h"

#include "model/param_vocab.h"
#include "model/value_convert.h"

namespace vk {

namespace {

// The roles every kind names alike, each function given by its name in the
// kind's vocabulary.
channel_roles block_roles(int kind, int count, int fader, int mute, int monitor, int monitor_right,
                          uint16_t monitor_on, const channel_roles::equaliser& eq) {
    channel_roles r;
    r.kind = kind;
    r.count = count;
    r.fader = fader;
    r.mute = mute;
    r.monitor = monitor;
    r.monitor_right = monitor_right;
    r.monitor_on = monitor_on;
    r.eq = eq;
    return r;
}

channel_roles input_roles() {
    using namespace input_fn;
    // The braced equaliser values are matched by position, so they must keep the order of the
    // fields in channel_roles::equaliser.
    channel_roles r =
        block_roles(kind_input, count, fader, mute, monitor, monitor_right, input_monitor_on,
                    {eq_on, hpf_type, hpf_freq, lpf_type, lpf_freq, band_first, bands,
                     eq_reset_first, eq_reset_last});
    r.monitor_off_keeps_level = true;
    r.phantom = phantom;
    r.pan = balance;
    return r;
}

channel_roles effect_roles() {
    using namespace effect_fn;
    return block_roles(kind_effect, count, fader, mute, monitor, monitor_right, monitor_on_level,
                       {eq_on, hpf_type, hpf_freq, lpf_type, lpf_freq, band_first, bands,
                        eq_reset_first, eq_reset_last});
}

channel_roles output_roles() {
    using namespace output_fn;
    return block_roles(kind_output, count, fader, mute, monitor, monitor_right, monitor_on_level,
                       {eq_on, hpf_type, hpf_freq, lpf_type, lpf_freq, band_first, bands,
                        eq_reset_first, eq_reset_last});
}

// A group's "mute" is its on switch, and its monitor a switch shown on no
// strip; it has no equaliser.
channel_roles group_roles() {
    using namespace group_fn;
    // The empty braces keep the equaliser's defaults: on stays -1, so has_eq() is false, and the
    // reset range of -1 to -2 holds nothing.
    channel_roles r = block_roles(kind_group, count, fader, on, monitor, -1, 1, {});
    r.mute_is_on = true;
    return r;
}

} // namespace

// The returned references stay valid until the program ends, so callers may keep them. An unknown
// kind gets a descriptor whose kind is 0 and whose roles are -1.
const channel_roles& channel_roles_of(int kind) {
    static const channel_roles input = input_roles();
    static const channel_roles effect = effect_roles();
    static const channel_roles output = output_roles();
    static const channel_roles group = group_roles();
    static const channel_roles none;
    switch (kind) {
    case kind_input:
        return input;
    case kind_effect:
        return effect;
    case kind_output:
        return output;
    case kind_group:
        return group;
    default:
        return none;
    }
}

bool mute_lit(const channel_roles& r, uint16_t raw) {
    // A stored 0 lights the button of an input but leaves that of a group dark.
    return r.mute_is_on ? raw != 0 : raw == 0;
}

// The stored word matters only when an input's send goes off; switching on gives the kind's fixed
// word whatever raw holds.
uint16_t monitor_word(const channel_roles& r, bool on, uint16_t raw) {
    if (on) return r.monitor_on;
    return r.monitor_off_keeps_level ? level_set_bit14(raw) : 0;
}

// Like the three lookups below, this gives -1 for a kind without the role, so check the result
// before building a parameter id from it.
int fader_function(int kind) {
    return channel_roles_of(kind).fader;
}

int mute_function(int kind) {
    return channel_roles_of(kind).mute;
}

int monitor_function(int kind) {
    return channel_roles_of(kind).monitor;
}

int monitor_right_function(int kind) {
    return channel_roles_of(kind).monitor_right;
}

} // namespace vk
