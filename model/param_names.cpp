#include "model/param_names.h"

#include <iterator>

#include "model/param_vocab.h"
#include "model/value_text.h"

namespace vk {

namespace {

struct fn_name {
    int f;
    const char* name;
};

// Named functions of each block; equaliser bands and send rows are built.
constexpr fn_name input_names[] = {
    {input_fn::phantom, "+48V"},
    {input_fn::gate_on, "gate"},
    {input_fn::gate_threshold, "gate threshold"},
    {input_fn::preamp_gain, "preamp gain"},
    {input_fn::phase, "phase"},
    {input_fn::mute, "mute"},
    {input_fn::balance, "pan"},
    {input_fn::fader, "fader"},
    {input_fn::main_send_left, "main send L"},
    {input_fn::main_send_right, "main send R"},
    {input_fn::monitor, "solo"},
    {input_fn::monitor_right, "solo R"},
    {input_fn::limiter_on, "limiter"},
    {input_fn::limiter_ratio, "limiter ratio"},
    {input_fn::limiter_attack, "limiter attack"},
    {input_fn::limiter_release, "limiter release"},
    {input_fn::limiter_threshold, "limiter threshold"},
    {input_fn::eq_on, "EQ"},
    {input_fn::hpf_type, "high-pass type"},
    {input_fn::hpf_freq, "high-pass frequency"},
    {input_fn::lpf_type, "low-pass type"},
    {input_fn::lpf_freq, "low-pass frequency"},
};

constexpr fn_name effect_names[] = {
    {effect_fn::fader, "fader"},
    {effect_fn::mute, "mute"},
    {effect_fn::main_send_left, "main send L"},
    {effect_fn::main_send_right, "main send R"},
    {effect_fn::monitor, "solo"},
    {effect_fn::monitor_right, "solo R"},
    {effect_fn::eq_on, "EQ"},
    {effect_fn::hpf_type, "high-pass type"},
    {effect_fn::hpf_freq, "high-pass frequency"},
    {effect_fn::lpf_type, "low-pass type"},
    {effect_fn::lpf_freq, "low-pass frequency"},
    {effect_fn::effect_type, "effect type"},
    {effect_fn::param1, "effect parameter A"},
    {effect_fn::param2, "effect parameter B"},
};

constexpr fn_name output_names[] = {
    {output_fn::fader, "fader"},
    {output_fn::phase, "phase"},
    {output_fn::mute, "mute"},
    {output_fn::freq_shift, "frequency shift"},
    {output_fn::delay, "delay"},
    {output_fn::limiter_on, "limiter"},
    {output_fn::limiter_ratio, "limiter ratio"},
    {output_fn::limiter_attack, "limiter attack"},
    {output_fn::limiter_release, "limiter release"},
    {output_fn::limiter_threshold, "limiter threshold"},
    {output_fn::monitor, "solo"},
    {output_fn::monitor_right, "solo R"},
    {output_fn::eq_on, "EQ"},
    {output_fn::hpf_type, "high-pass type"},
    {output_fn::hpf_freq, "high-pass frequency"},
    {output_fn::lpf_type, "low-pass type"},
    {output_fn::lpf_freq, "low-pass frequency"},
};

constexpr fn_name group_names[] = {
    {group_fn::on, "on"},
    {group_fn::fader, "fader"},
    {group_fn::monitor, "solo"},
};

struct block_names {
    const fn_name* names;
    int count;
    int band_first;
    int bands;
    int aux_first; // first of six aux sends, or -1
};

block_names names_of(int kind) {
    switch (kind) {
    case kind_input:
        return {input_names, int(std::size(input_names)), input_fn::band_first, input_fn::bands,
                input_fn::aux_send_first};
    case kind_effect:
        return {effect_names, int(std::size(effect_names)), effect_fn::band_first, effect_fn::bands,
                effect_fn::aux_send_first};
    case kind_output:
        return {output_names, int(std::size(output_names)), output_fn::band_first, output_fn::bands,
                -1};
    case kind_group:
        return {group_names, int(std::size(group_names)), -1, 0, -1};
    default:
        return {nullptr, 0, -1, 0, -1};
    }
}

constexpr const char* band_parts[] = {"on", "frequency", "gain", "Q"};
constexpr int aux_sends = 6;

std::string band_name(const block_names& b, int f) {
    if (b.band_first < 0 || f < b.band_first || f >= b.band_first + b.bands * eq_band_width)
        return {};
    const int rel = f - b.band_first;
    return "EQ band " + std::to_string(rel / eq_band_width + 1) + " " +
           band_parts[rel % eq_band_width];
}

std::string send_name(int kind, const block_names& b, int f) {
    if (b.aux_first >= 0 && f >= b.aux_first && f < b.aux_first + aux_sends)
        return "aux " + std::to_string(f - b.aux_first + 1) + " send";
    if (kind == kind_input && f >= input_fn::effect_send_first &&
        f < input_fn::effect_send_first + effect_count)
        return "effect " + std::to_string(f - input_fn::effect_send_first + 1) + " send";
    if (kind == kind_group && f >= group_fn::member_words_first && f <= group_fn::member_words_last)
        return "members " + std::to_string(f - group_fn::member_words_first + 1);
    return {};
}

std::string global_name(uint16_t id) {
    if (id == id_main_level) return "main level";
    if (id == id_headphone_level) return "headphone level";
    if (id == id_current_mode) return "current scene";
    if (id == id_input_links) return "input links";
    if (id == id_output_links) return "output links";
    if (id == id_main_follow) return "main follow";
    if (id >= id_effect_program_first && id < id_effect_program_first + effect_count)
        return "effect " + std::to_string(id - id_effect_program_first + 1) + " program";
    return "id " + std::to_string(id);
}

} // namespace

std::string param_channel_label(uint16_t id) {
    const int kind = param_class(id);
    const int n = param_index(id) + 1;
    switch (kind) {
    case kind_input:
        return "Input " + std::to_string(n);
    case kind_effect:
        return "Effect " + std::to_string(n);
    case kind_output:
        return n >= 9 ? std::string("Main") : "Output " + std::to_string(n);
    case kind_group:
        return "Group " + std::to_string(n);
    default:
        return "Global";
    }
}

std::string param_function_label(uint16_t id) {
    const int kind = param_class(id);
    if (kind < kind_input || kind > kind_group) return global_name(id);
    const int f = param_func(id);
    const block_names b = names_of(kind);
    for (int i = 0; i < b.count; ++i) {
        if (b.names[i].f == f) return b.names[i].name;
    }
    std::string s = band_name(b, f);
    if (s.empty()) s = send_name(kind, b, f);
    return s.empty() ? "function " + std::to_string(f) : s;
}

std::string param_label(uint16_t id) {
    return param_channel_label(id) + " · " + param_function_label(id);
}

// A SOLO button is a monitor send at a fixed level: read it as on or off.
static bool is_solo(uint16_t id) {
    const int kind = param_class(id);
    if (kind < kind_input || kind > kind_group) return false;
    const int f = param_func(id);
    return f == monitor_function(kind) || f == monitor_right_function(kind);
}

std::string param_value_label(uint16_t id, uint16_t raw) {
    if (is_solo(id)) return raw != 0 ? "on" : "off";
    std::string s = value_text(param_type(id), raw);
    for (char& c : s) {
        if (c == '\0') c = ' '; // filter types join family and slope with a NUL
    }
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s.empty() ? std::to_string(raw) : s;
}

std::string param_change_text(const param_change& c) {
    return param_label(c.id) + ": " + param_value_label(c.id, c.before) + " → " +
           param_value_label(c.id, c.after);
}

} // namespace vk
