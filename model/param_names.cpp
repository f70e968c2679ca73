/*
 * Turns parameter ids and raw values into display text in the current language. The descriptor's
 * class selects the path: channel parameters take their name from a table of their block or from
 * their position in it, global ones from their id. The value text is chosen by the function's role
 * first, then by special ids, and last by value type. Labels, change lines and step texts are
 * composed from these channel, function and value parts, and fallbacks to plain numbers keep
 * unknown functions and values readable.
 */
#include "model/param_names.h"

#include <cstdio>
#include <iterator>

#include "model/channel_model.h"
#include "model/channel_roles.h"
#include "model/link_groups.h"
#include "model/name_slots.h"
#include "model/param_vocab.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_text.h"

namespace vk {

namespace {

// Pairs a function number with the key that is handed to tr(); the text is translated at each
// lookup and not stored translated.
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
    {input_fn::limiter_gain, "限幅器增益"},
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
    {output_fn::limiter_gain, "限幅器增益"},
    {output_fn::monitor, "监听状态"},
    {output_fn::monitor_right, "右监听状态"},
    {output_fn::eq_on, "均衡开关"},
    {output_fn::hpf_type, "高通类型"},
    {output_fn::hpf_freq, "高通频率"},
    {output_fn::lpf_type, "低通类型"},
    {output_fn::lpf_freq, "低通频率"},
};

// The membership words are not listed here; send_name supplies their text.
constexpr fn_name group_names[] = {
    {group_fn::on, "编组开关"},
    {group_fn::fader, "推子"},
    {group_fn::monitor, "监听状态"},
};

// Describes where the named, band and send functions of one channel kind lie. A band_first of -1
// marks a kind without equaliser bands.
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
        // With a count of 0 and no bands or sends, every lookup in this block fails, so the null
        // table is not read.
        return {nullptr, 0, -1, 0, -1};
    }
}

// Equaliser band parts: on, frequency, gain, Q; each with the band number.
constexpr const char* band_parts[] = {"均衡第%d段开关", "均衡第%d段频率", "均衡第%d段增益",
                                      "均衡第%d段Q值"};
constexpr int aux_sends = 6;
// Mask bits from 6 on are ignored when the followers are listed.
constexpr int follow_outputs = 6; // bits of the main-follow mask

bool is_channel_kind(int kind) {
    return kind >= kind_input && kind <= kind_group;
}

// The translation of `key`, a format with one %d, filled with n.
std::string numbered(const char* key, int n) {
    // The translation itself serves as the format string, so each one must keep exactly one
    // integer conversion. Text beyond 95 bytes is cut.
    char text[96];
    std::snprintf(text, sizeof text, tr(key), n);
    return text;
}

// The translation of `key` with "{name}" replaced by `text`.
std::string filled(const char* key, const std::string& text) {
    std::string s = tr(key);
    const size_t at = s.find("{name}");
    // A translation without the placeholder is returned as it is. The 6 is the length of "{name}",
    // and only its first occurrence is replaced.
    if (at != std::string::npos) s.replace(at, 6, text);
    return s;
}

std::string on_off(bool on) {
    return tr(on ? "已开启" : "已关闭");
}

// Returns an empty string when f lies outside the bands, which tells the caller to try the next
// kind of name.
std::string band_name(const block_names& b, int f) {
    if (b.band_first < 0 || f < b.band_first || f >= b.band_first + b.bands * eq_band_width)
        return {};
    const int rel = f - b.band_first;
    // The remainder picks the part and the quotient the band, so band_parts must keep the order of
    // the functions in a band. With four functions per band, an offset of 5 is part 1, the
    // frequency, of band 2.
    return numbered(band_parts[rel % eq_band_width], rel / eq_band_width + 1);
}

// Covers the sends and also the membership words of groups. Effect sends are looked up for inputs
// only; an empty result means that f has no such name.
std::string send_name(int kind, const block_names& b, int f) {
    if (b.aux_first >= 0 && f >= b.aux_first && f < b.aux_first + aux_sends)
        return numbered("辅助%d发送", f - b.aux_first + 1);
    if (kind == kind_input && f >= input_fn::effect_send_first &&
        f < input_fn::effect_send_first + effect_count)
        return numbered("效果%d发送", f - input_fn::effect_send_first + 1);
    if (kind == kind_group && f >= group_fn::member_words_first && f <= group_fn::member_words_last)
        return tr("成员");
    return {};
}

bool is_link_word(uint16_t id) {
    return id >= link_group_first_id && id < link_group_first_id + link_position_count;
}

// The channel at a link position (input n -> n, output n -> 26 + n, effect
// n -> 36 + n).
void link_channel(int position, int& kind, int& n) {
    // The position is not range-checked: anything past the outputs is taken as an effect, so
    // callers test is_link_word first. With 26 inputs and 10 outputs, position 30 is output index
    // 4 and position 37 is effect index 1.
    constexpr int outputs_first = input_count;
    constexpr int effects_first = input_count + output_count;
    if (position < outputs_first) {
        kind = kind_input;
        n = position;
    } else if (position < effects_first) {
        kind = kind_output;
        n = position - outputs_first;
    } else {
        kind = kind_effect;
        n = position - effects_first;
    }
}

std::string global_name(uint16_t id) {
    if (id == id_headphone_level) return tr("耳机音量");
    if (id == id_current_mode) return tr("当前场景");
    if (id == id_input_links) return tr("输入联动");
    if (id == id_output_links) return tr("输出联动");
    if (id == id_main_follow) return tr("主输出跟随");
    if (id == id_player_claim) return tr("占用媒体播放器");
    if (id == id_lock_state) return tr("调音台锁定");
    if (is_link_word(id)) return tr("联动组");
    const int unit = effect_program_unit(id);
    if (unit >= 0) return numbered("效果%d程序", unit + 1);
    // Any other id still gets a text with its number, so a global name does not depend on the id
    // being listed above.
    return numbered("设置#%d", id);
}

// What the tile of an effect program shows: factory programs by number, user
// programs counted from 1.
std::string program_text(uint16_t raw) {
    if (raw >= effect_fn::user_program_first)
        return numbered("效果(用户%d)", raw - effect_fn::user_program_first + 1);
    return numbered("效果%d", raw);
}

// Filter types read "family slope", the family in the current language on
// one line.
std::string filter_value(int type, uint16_t raw) {
    const std::string text = value_text(type, raw);
    std::string family = filter_text_family(text);
    // The family found in the value text is itself a translation key. Line breaks are removed
    // after translating, because a translation may contain them too.
    if (!family.empty()) family = tr(family.c_str());
    std::string out;
    for (char c : family)
        if (c != '\n') out += c;
    const std::string slope = filter_text_slope(text);
    // The space is added only between two non-empty parts. If both are empty the result is empty,
    // and value() shows the raw number.
    if (!slope.empty()) out += (out.empty() ? "" : " ") + slope;
    return out;
}

// Builds lists one item at a time, without a leading separator. step_text recognises a list of
// several names by this comma.
std::string joined(const std::string& a, const std::string& b) {
    return a.empty() ? b : a + ", " + b;
}

} // namespace

// The name slots may be null, in which case channels carry only the model's names. The pointer is
// kept, so the slots must outlive this object.
param_naming::param_naming(const channel_model& channels, const name_slots* names)
    : channels_(channels), names_(names) {}

std::string param_naming::channel_of(int kind, int n) const {
    std::string base = channels_.chan_name(kind, n);
    if (names_ == nullptr) return base;
    const std::string& custom = names_->chan_custom_name(chan_strip(kind, n));
    // A custom name equal to the base name is not repeated. A base of "CH3" with the custom name
    // "Kick" gives "CH3 Kick".
    if (custom.empty() || custom == base) return base;
    return base.empty() ? custom : base + " " + custom;
}

std::string param_naming::channel(uint16_t id) const {
    const int kind = param_class(id);
    if (is_channel_kind(kind)) return channel_of(kind, param_index(id));
    // A link word outside the channel classes still belongs to one channel, found from its offset
    // to the first link word. Other global ids give an empty string, which heading() and label()
    // test for.
    if (is_link_word(id)) {
        int k = 0;
        int n = 0;
        link_channel(id - link_group_first_id, k, n);
        return channel_of(k, n);
    }
    return {};
}

std::string param_naming::heading(uint16_t id) const {
    std::string c = channel(id);
    return c.empty() ? std::string(tr("全局")) : c;
}

// Tries the name table, then the bands, then sends and membership words, and finally falls back to
// the function number. Ids above the last parameter have class 0 and therefore go to global_name.
std::string param_naming::function(uint16_t id) const {
    const int kind = param_class(id);
    if (!is_channel_kind(kind)) return global_name(id);
    const int f = param_func(id);
    const block_names b = names_of(kind);
    for (int i = 0; i < b.count; ++i) {
        if (b.names[i].f == f) return tr(b.names[i].name);
    }
    std::string s = band_name(b, f);
    if (s.empty()) s = send_name(kind, b, f);
    return s.empty() ? numbered("功能%d", f) : s;
}

std::string param_naming::label(uint16_t id) const {
    const std::string c = channel(id);
    return c.empty() ? function(id) : c + " · " + function(id);
}

// "CH3+4": the first channel's name and the second's number.
std::string param_naming::pair_of(int kind, int first) const {
    // Uses the model's names directly, so custom names do not appear in pairs. The channel first +
    // 1 must exist, which callers ensure by passing even indices below the pair limit.
    return channels_.chan_name(kind, first) + "+" + channels_.chan_short_name(kind, first + 1);
}

// The linked pairs of a link word, or "none".
std::string param_naming::pair_list(int kind, uint16_t mask) const {
    // Gives 13 input pairs or 5 output pairs; higher mask bits are ignored. Bit k stands for
    // channels 2k and 2k + 1, so an input mask of 0x0002 lists the channels with indices 2 and 3.
    const int pairs = (kind == kind_input ? input_count : output_count) / 2;
    std::string out;
    for (int k = 0; k < pairs; ++k)
        if ((mask >> k) & 1u) out = joined(out, pair_of(kind, 2 * k));
    return out.empty() ? std::string(tr("无")) : out;
}

// Returns an empty string when no output follows, because value() and step_text() word that case
// differently. A mask of 0x0005 lists the outputs with indices 0 and 2.
std::string param_naming::follow_list(uint16_t mask) const {
    std::string out;
    for (int k = 0; k < follow_outputs; ++k)
        if ((mask >> k) & 1u) out = joined(out, channels_.chan_name(kind_output, k));
    return out;
}

// The channels whose strips are members in group membership word `word`.
std::string param_naming::members_of(int word, uint16_t raw) const {
    std::string out;
    for (int bit = 0; bit < 16; ++bit) {
        int kind = 0;
        int n = 0;
        // Each word covers 16 strips, so bit 3 of word 1 is strip 19. Bits whose strip has no
        // channel are skipped, and a word with only such bits reads as having no members.
        if (((raw >> bit) & 1u) && channels_.chan_from_strip(16 * word + bit, kind, n))
            out = joined(out, channels_.chan_name(kind, n));
    }
    return out.empty() ? std::string(tr("无")) : out;
}

// Tests roles and special ids before the value type, because their meaning is not in the type: a
// monitor word, for instance, reads as on or off instead of as a level. Whatever matches none of
// them falls through to the type-based text below.
std::string param_naming::value(uint16_t id, uint16_t raw) const {
    const int kind = param_class(id);
    if (is_channel_kind(kind)) {
        const channel_roles& r = channel_roles_of(kind);
        const int f = param_func(id);
        if (f == r.mute) return on_off(mute_lit(r, raw));
        if (f == r.monitor || f == r.monitor_right) return on_off(level_lit(raw));
        if (f == r.phantom) return on_off(raw != 0);
        if (kind == kind_group && f >= group_fn::member_words_first)
            return members_of(f - group_fn::member_words_first, raw);
    } else if (id == id_input_links) {
        return pair_list(kind_input, raw);
    } else if (id == id_output_links) {
        return pair_list(kind_output, raw);
    } else if (id == id_main_follow) {
        const std::string list = follow_list(raw);
        return list.empty() ? std::string(tr("无")) : list;
    } else if (is_link_word(id)) {
        // Only the low byte is the group number, so 0x0203 reads as group 3.
        const int group = raw & 0xFF;
        return group == 0 ? std::string(tr("未联动")) : std::to_string(group);
    } else if (effect_program_unit(id) >= 0) {
        return program_text(raw);
    } else if (id == id_player_claim || id == id_lock_state) {
        return on_off(raw != 0);
    }
    const int type = param_type(id);
    if (type == vt_switch) return on_off(raw != 0);
    if (type == vt_hpf_type || type == vt_lpf_type) {
        const std::string s = filter_value(type, raw);
        return s.empty() ? std::to_string(raw) : s;
    }
    const std::string s = value_text(type, raw);
    // An empty text from the converter is replaced by the raw number in decimal.
    return s.empty() ? std::to_string(raw) : s;
}

// "Links: CH3+4 linked, CH5+6 unlinked": the pairs whose bit changed.
std::string param_naming::link_step(const param_change& c) const {
    // Any id other than the input links is taken as the output links, so only these two may be
    // passed in.
    const int kind = c.id == id_input_links ? kind_input : kind_output;
    const int pairs = (kind == kind_input ? input_count : output_count) / 2;
    std::string out;
    for (int k = 0; k < pairs; ++k) {
        const bool was = (c.before >> k) & 1u;
        const bool is = (c.after >> k) & 1u;
        // Only pairs whose bit differs are listed. Going from 0x0002 to 0x0004 reports pair 1 as
        // unlinked and pair 2 as linked.
        if (was != is)
            out = joined(out, pair_of(kind, 2 * k) + " " + tr(is ? "已联动" : "已取消联动"));
    }
    // When no pair differs, as with equal words or changes only in bits beyond the pairs, the
    // whole new value is shown instead.
    return out.empty() ? label(c.id) + " " + value(c.id, c.after) : tr("联动:") + (" " + out);
}

// Describes the result of a change as a sentence. Link words need the old value to find the
// changed pairs; all other ids use only the new one.
std::string param_naming::step_text(const param_change& c) const {
    if (c.id == id_input_links || c.id == id_output_links) return link_step(c);
    if (c.id == id_main_follow) {
        const std::string list = follow_list(c.after);
        // A single name has no comma from joined(), which selects the singular wording. The empty
        // list also counts as one here, but returns before the wording is used.
        const bool one = list.find(',') == std::string::npos;
        if (list.empty()) return tr("没有输出跟随主输出");
        return filled(one ? "{name}跟随主输出" : "{name}都跟随主输出", list);
    }
    return label(c.id) + " " + value(c.id, c.after);
}

// Leaves out the channel, which change_text includes.
std::string param_naming::change_line(const param_change& c) const {
    return function(c.id) + ": " + value(c.id, c.before) + " → " + value(c.id, c.after);
}

std::string param_naming::change_text(const param_change& c) const {
    return label(c.id) + ": " + value(c.id, c.before) + " → " + value(c.id, c.after);
}

// Compares the displayed texts, not the raw words, so a change that rounds or masks to the same
// text counts as not shown. A link word going from 0x0103 to 0x0203 is such a case.
bool param_naming::shows_change(const param_change& c) const {
    return value(c.id, c.before) != value(c.id, c.after);
}

// Both objects are built on the first call and shared by the free functions below. The channel
// model is declared first because the naming is constructed from it; no name slots are passed.
const param_naming& default_naming() {
    static const channel_model channels;
    static const param_naming naming(channels);
    return naming;
}

// Uses heading(), so a parameter without a channel gives the word for global instead of an empty
// string.
std::string param_channel_label(uint16_t id) {
    return default_naming().heading(id);
}

std::string param_function_label(uint16_t id) {
    return default_naming().function(id);
}

std::string param_label(uint16_t id) {
    return default_naming().label(id);
}

std::string param_value_label(uint16_t id, uint16_t raw) {
    return default_naming().value(id, raw);
}

std::string param_change_text(const param_change& c) {
    return default_naming().change_text(c);
}

} // namespace vk
