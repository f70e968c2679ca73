#include "model/channel_roles.h"

#include "model/param_vocab.h"
#include "model/value_convert.h"

namespace vk {

namespace {

channel_roles input_roles() {
    channel_roles r;
    r.kind = kind_input;
    r.count = input_fn::count;
    r.fader = input_fn::fader;
    r.mute = input_fn::mute;
    r.monitor = input_fn::monitor;
    r.monitor_right = input_fn::monitor_right;
    r.monitor_on = input_monitor_on;
    r.monitor_off_keeps_level = true;
    r.phantom = input_fn::phantom;
    r.pan = input_fn::balance;
    r.eq_on = input_fn::eq_on;
    r.hpf_type = input_fn::hpf_type;
    r.hpf_freq = input_fn::hpf_freq;
    r.lpf_type = input_fn::lpf_type;
    r.lpf_freq = input_fn::lpf_freq;
    r.band_first = input_fn::band_first;
    r.bands = input_fn::bands;
    r.eq_reset_first = input_fn::eq_reset_first;
    r.eq_reset_last = input_fn::eq_reset_last;
    return r;
}

channel_roles effect_roles() {
    channel_roles r;
    r.kind = kind_effect;
    r.count = effect_fn::count;
    r.fader = effect_fn::fader;
    r.mute = effect_fn::mute;
    r.monitor = effect_fn::monitor;
    r.monitor_right = effect_fn::monitor_right;
    r.monitor_on = monitor_on_level;
    r.eq_on = effect_fn::eq_on;
    r.hpf_type = effect_fn::hpf_type;
    r.hpf_freq = effect_fn::hpf_freq;
    r.lpf_type = effect_fn::lpf_type;
    r.lpf_freq = effect_fn::lpf_freq;
    r.band_first = effect_fn::band_first;
    r.bands = effect_fn::bands;
    r.eq_reset_first = effect_fn::eq_reset_first;
    r.eq_reset_last = effect_fn::eq_reset_last;
    return r;
}

channel_roles output_roles() {
    channel_roles r;
    r.kind = kind_output;
    r.count = output_fn::count;
    r.fader = output_fn::fader;
    r.mute = output_fn::mute;
    r.monitor = output_fn::monitor;
    r.monitor_right = output_fn::monitor_right;
    r.monitor_on = monitor_on_level;
    r.eq_on = output_fn::eq_on;
    r.hpf_type = output_fn::hpf_type;
    r.hpf_freq = output_fn::hpf_freq;
    r.lpf_type = output_fn::lpf_type;
    r.lpf_freq = output_fn::lpf_freq;
    r.band_first = output_fn::band_first;
    r.bands = output_fn::bands;
    r.eq_reset_first = output_fn::eq_reset_first;
    r.eq_reset_last = output_fn::eq_reset_last;
    return r;
}

channel_roles group_roles() {
    channel_roles r;
    r.kind = kind_group;
    r.count = group_fn::count;
    r.fader = group_fn::fader;
    r.mute = group_fn::on;
    r.mute_is_on = true;
    r.monitor = group_fn::monitor; // a switch, shown on no strip
    r.monitor_on = 1;
    return r;
}

} // namespace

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
    return r.mute_is_on ? raw != 0 : raw == 0;
}

uint16_t monitor_word(const channel_roles& r, bool on, uint16_t raw) {
    if (on) return r.monitor_on;
    return r.monitor_off_keeps_level ? level_set_bit14(raw) : 0;
}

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
