#include "model/param_names.h"

#include <cstdio>
#include <iterator>

#include "model/param_vocab.h"
#include "model/translation.h"
#include "model/value_text.h"

namespace vk {

namespace {

struct fn_name {
    int f;
    const char* name;
};

// Named functions of each block; equaliser bands and send rows are built.
constexpr fn_name input_names[] = {
    {input_fn::phantom, "幻象电源"},
    {input_fn::gate_on, "噪声门开关"},
    {input_fn::gate_threshold, "噪声门阈值"},
    {input_fn::preamp_gain, "前置放大增益"},
    {input_fn::phase, "相位反转"},
    {input_fn::mute, "静音状态"},
    {input_fn::balance, "声像"},
    {input_fn::fader, "推子"},
    {input_fn::main_send_left, "主输出发送左"},
    {input_fn::main_send_right, "主输出发送右"},
    {input_fn::monitor, "监听状态"},
    {input_fn::monitor_right, "右监听状态"},
    {input_fn::limiter_on, "限幅器开关"},
    {input_fn::limiter_ratio, "限幅器比例"},
    {input_fn::limiter_attack, "限幅器启动时间"},
    {input_fn::limiter_release, "限幅器释放时间"},
    {input_fn::limiter_threshold, "限幅器阈值"},
    {input_fn::eq_on, "均衡开关"},
    {input_fn::hpf_type, "高通类型"},
    {input_fn::hpf_freq, "高通频率"},
    {input_fn::lpf_type, "低通类型"},
    {input_fn::lpf_freq, "低通频率"},
};

constexpr fn_name effect_names[] = {
    {effect_fn::fader, "推子"},
    {effect_fn::mute, "静音状态"},
    {effect_fn::main_send_left, "主输出发送左"},
    {effect_fn::main_send_right, "主输出发送右"},
    {effect_fn::monitor, "监听状态"},
    {effect_fn::monitor_right, "右监听状态"},
    {effect_fn::eq_on, "均衡开关"},
    {effect_fn::hpf_type, "高通类型"},
    {effect_fn::hpf_freq, "高通频率"},
    {effect_fn::lpf_type, "低通类型"},
    {effect_fn::lpf_freq, "低通频率"},
    {effect_fn::effect_type, "效果类型"},
    {effect_fn::param1, "效果参数A"},
    {effect_fn::param2, "效果参数B"},
};

constexpr fn_name output_names[] = {
    {output_fn::fader, "推子"},
    {output_fn::phase, "相位反转"},
    {output_fn::mute, "静音状态"},
    {output_fn::freq_shift, "移频量"},
    {output_fn::delay, "延时时间"},
    {output_fn::limiter_on, "限幅器开关"},
    {output_fn::limiter_ratio, "限幅器比例"},
    {output_fn::limiter_attack, "限幅器启动时间"},
    {output_fn::limiter_release, "限幅器释放时间"},
    {output_fn::limiter_threshold, "限幅器阈值"},
    {output_fn::monitor, "监听状态"},
    {output_fn::monitor_right, "右监听状态"},
    {output_fn::eq_on, "均衡开关"},
    {output_fn::hpf_type, "高通类型"},
    {output_fn::hpf_freq, "高通频率"},
    {output_fn::lpf_type, "低通类型"},
    {output_fn::lpf_freq, "低通频率"},
};

constexpr fn_name group_names[] = {
    {group_fn::on, "编组开关"},
    {group_fn::fader, "推子"},
    {group_fn::monitor, "监听状态"},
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

// Equaliser band parts: on, frequency, gain, Q; each with the band number.
constexpr const char* band_parts[] = {"均衡第%d段开关", "均衡第%d段频率", "均衡第%d段增益",
                                      "均衡第%d段Q值"};
constexpr int aux_sends = 6;

// The translation of `key`, a format with one %d, filled with n.
std::string numbered(const char* key, int n) {
    char text[96];
    std::snprintf(text, sizeof text, tr(key), n);
    return text;
}

std::string band_name(const block_names& b, int f) {
    if (b.band_first < 0 || f < b.band_first || f >= b.band_first + b.bands * eq_band_width)
        return {};
    const int rel = f - b.band_first;
    return numbered(band_parts[rel % eq_band_width], rel / eq_band_width + 1);
}

std::string send_name(int kind, const block_names& b, int f) {
    if (b.aux_first >= 0 && f >= b.aux_first && f < b.aux_first + aux_sends)
        return numbered("辅助%d发送", f - b.aux_first + 1);
    if (kind == kind_input && f >= input_fn::effect_send_first &&
        f < input_fn::effect_send_first + effect_count)
        return numbered("效果%d发送", f - input_fn::effect_send_first + 1);
    if (kind == kind_group && f >= group_fn::member_words_first && f <= group_fn::member_words_last)
        return numbered("成员%d", f - group_fn::member_words_first + 1);
    return {};
}

std::string global_name(uint16_t id) {
    if (id == id_main_level) return tr("主音量");
    if (id == id_headphone_level) return tr("耳机音量");
    if (id == id_current_mode) return tr("当前场景");
    if (id == id_input_links) return tr("输入联动");
    if (id == id_output_links) return tr("输出联动");
    if (id == id_main_follow) return tr("主输出跟随");
    if (id >= id_effect_program_first && id < id_effect_program_first + effect_count)
        return numbered("效果%d程序", id - id_effect_program_first + 1);
    return numbered("编号%d", id);
}

} // namespace

std::string param_channel_label(uint16_t id) {
    const int kind = param_class(id);
    const int n = param_index(id) + 1;
    switch (kind) {
    case kind_input:
        return numbered("输入%d", n);
    case kind_effect:
        return numbered("效果通道%d", n);
    case kind_output:
        return n >= 9 ? std::string(tr("总输出")) : numbered("输出%d", n);
    case kind_group:
        return numbered("组%d", n);
    default:
        return tr("全局");
    }
}

std::string param_function_label(uint16_t id) {
    const int kind = param_class(id);
    if (kind < kind_input || kind > kind_group) return global_name(id);
    const int f = param_func(id);
    const block_names b = names_of(kind);
    for (int i = 0; i < b.count; ++i) {
        if (b.names[i].f == f) return tr(b.names[i].name);
    }
    std::string s = band_name(b, f);
    if (s.empty()) s = send_name(kind, b, f);
    return s.empty() ? numbered("功能%d", f) : s;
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
    if (is_solo(id)) return tr(raw != 0 ? "已开启" : "已关闭");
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
