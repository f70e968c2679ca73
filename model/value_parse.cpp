/*
 * Turns typed text into a raw word in stages: the forms of the value type extract a number, which
 * is scaled, clamped to the type's row, rounded and then encoded. When no form fits, a plain
 * integer is taken as the raw word itself, and other text leaves the current value. The reading
 * struct carries success beside the number, so that a typed 0 differs from no match.
 */
#include "model/value_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/param_table.h"
#include "model/text_pattern.h"
#include "model/value_convert.h"
#include "model/value_limits.h"

namespace vk {

namespace {

// The forms typed values may take; group 1 is the number.
struct patterns {
    text_pattern integer{"^\\s*[+-]?\\d+\\s*$"};
    text_pattern plain{"^\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*$"};
    text_pattern decibel{"^\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*[dD][bB]\\s*$"};
    text_pattern millis{"^\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*[mM][sS]\\s*$"};
    text_pattern ratio{"^\\s*1\\s*:\\s*([0-9]+\\.?[0-9]*)\\s*$"};
    text_pattern off{"^\\s*[oO][fF][fF]\\s*$"};
    text_pattern centre{"^\\s*[lL]+\\s*=\\s*[rR]+\\s*$"};
    text_pattern side{"^\\s*([lLrR]+)\\s*(\\d+)\\s*%?\\s*$"};
    // The Hz and k forms take no sign and no space before the unit, and the k must be lower case.
    text_pattern hertz{"^\\s*([0-9]+\\.?[0-9]*)[hH][zZ]\\s*$"};
    text_pattern kilo{"^\\s*([0-9]+\\.?[0-9]*)k\\s*$"};
    text_pattern kilohertz{"^\\s*([0-9]+\\.?[0-9]*)k[hH][zZ]\\s*$"};
};

const patterns& forms() {
    static const patterns p;
    return p;
}

constexpr uint16_t switch_bits = level_bit14 | level_bit15;
constexpr int max_raw = 0xFFFF;

// The C-locale decimal value of a captured number ("+1.5", "20.", "007").
double to_number(std::string_view s) {
    // std::from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double x = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    // On this error x keeps its 0, so a number too large for a double would read as zero; infinity
    // lets value_parse clamp it to the limit instead.
    if (r.ec == std::errc::result_out_of_range) x = s.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return x;
}

// The first pattern of `list` that matches gives x (times `factor`).
struct reading {
    bool ok = false;
    double x = 0;
};

reading read_with(const text_pattern& p, std::string_view text, double factor = 1) {
    std::string_view g[2];
    if (!p.match(text, g, 2)) return {};
    return {true, to_number(g[0]) * factor};
}

reading first_of(std::string_view text, std::initializer_list<const text_pattern*> list) {
    for (const text_pattern* p : list) {
        const reading r = read_with(*p, text);
        if (r.ok) return r;
    }
    return {};
}

// P1 has no group: the whole text is the integer, read as strtoll reads it.
long long integer_value(std::string_view text) {
    // strtoll needs a terminated string, which a string_view does not promise. It saturates on
    // overflow, so a very long number stays large until it is clamped.
    const std::string s(text);
    return std::strtoll(s.c_str(), nullptr, 10);
}

reading read_integer(std::string_view text) {
    if (!forms().integer.match(text, nullptr, 0)) return {};
    return {true, static_cast<double>(integer_value(text))};
}

reading read_balance(std::string_view text) {
    const patterns& f = forms();
    // The centre form comes first, then a side with a number, whose first letter gives the sign:
    // "L30%" reads as -30 and ends as raw 70. A bare integer carries its own sign.
    if (f.centre.match(text, nullptr, 0)) return {true, 0};
    std::string_view g[2];
    if (f.side.match(text, g, 2)) {
        const double x = to_number(g[1]);
        return {true, g[0].front() == 'L' || g[0].front() == 'l' ? -x : x};
    }
    return read_integer(text);
}

reading read_frequency(std::string_view text) {
    const patterns& f = forms();
    // 0 lies below the frequency rows, so value_parse raises it to the row's minimum, 19.6 Hz for
    // type 18.
    if (f.off.match(text, nullptr, 0)) return {true, 0};
    reading r = first_of(text, {&f.plain, &f.hertz});
    if (!r.ok) r = read_with(f.kilo, text, 1000);
    if (!r.ok) r = read_with(f.kilohertz, text, 1000);
    return r;
}

reading read_number(int type, std::string_view text, int mode) {
    const patterns& f = forms();
    switch (type) {
    case 2:
        return read_balance(text);
    case 3:
    case 22:
        return read_with(f.plain, text);
    case 4:
    case 9:
    case 21:
        return first_of(text, {&f.plain, &f.decibel});
    case 10:
    case 12:
    case 32:
        return first_of(text, {&f.plain, &f.millis});
    case 11:
        return first_of(text, {&f.plain, &f.ratio});
    case 13:
    case 14:
    case 15:
        // In other modes no decibel form applies, so a typed integer replaces the whole raw word,
        // switch bits included.
        if (mode != 0) return {};
        return first_of(text, {&f.plain, &f.decibel});
    case 18:
    case 19:
    case 20:
        return read_frequency(text);
    default:
        return {};
    }
}

int clamp_raw(long long v) {
    return static_cast<int>(std::clamp<long long>(v, 0, max_raw));
}

// The raw value of d (a scaled number already within the type's limits).
int raw_of(int type, long long d, uint16_t current) {
    const double scale = value_limits(type).scale;
    switch (type) {
    case 3:
        return static_cast<int>(d);
    case 11:
        return static_cast<int>(round_half_away(d / scale * 10));
    case 13:
    case 14:
    case 15:
        // Only the level is replaced: -10 dB gives 1100, and with just bit 14 set in the current
        // word the result is 0x444C.
        return (value_to_raw(type, d / scale) & ~switch_bits) | (current & switch_bits);
    case 21:
        return clamp_raw(round_half_away(d / scale * 10) + 500);
    case 22:
        return static_cast<int>(round_half_away(d / scale * 100));
    default:
        return value_to_raw(type, d / scale);
    }
}

// A plain integer typed for any type, read as a C "%d"/atoi would but clamped.
int integer_or_current(std::string_view text, uint16_t current) {
    // The number is a raw word here, not an engineering value: "70000" gives 65535 and "-5" gives
    // 0.
    if (!forms().integer.match(text, nullptr, 0)) return current;
    return clamp_raw(integer_value(text));
}

} // namespace

int value_parse(std::string_view text, int type, uint16_t current, int mode) {
    const reading r = read_number(type, text, mode);
    if (!r.ok) return integer_or_current(text, current);
    const value_limits_row& row = value_limits(type);
    // Clamp before converting so huge numbers never overflow.
    const double scaled =
        std::clamp(r.x * row.scale, static_cast<double>(row.min), static_cast<double>(row.max));
    // The type's step is not applied, so typing reaches values that stepping skips: type 9 takes
    // -12.3 dB as -123 although its step is 5.
    const long long d = std::clamp<long long>(round_half_away(scaled), row.min, row.max);
    return clamp_raw(raw_of(type, d, current));
}

// Makes the same two tests as value_parse, so the two agree as long as new forms are added in
// read_number.
bool value_parse_reads(std::string_view text, int type, int mode) {
    return read_number(type, text, mode).ok || forms().integer.match(text, nullptr, 0);
}

// Only computes the new raw value; storing it is left to the caller.
int value_parse(const param_table& table, std::string_view text, uint16_t id, int mode) {
    return value_parse(text, param_type(id), table.param_get(id), mode);
}

} // namespace vk
