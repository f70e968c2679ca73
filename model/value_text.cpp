/*
 * Turns raw parameter values into display text. The calls by value type go straight to text_of,
 * which picks a formatter for the type; the calls by id first read the raw value from the table
 * and send types 24 and 25 to the effect formatters, since their text depends on the effect
 * chosen. The plain flag is handed down to with_unit, where the unit is left off. Filter texts
 * hold two strings around one NUL, which the last two functions split again.
 */
#include "model/value_text.h"

#include <cmath>
#include <cstdio>

#include "model/effect_table.h"
#include "model/filter_table.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_limits.h"

namespace vk {

namespace {

constexpr int number_bytes = 24; // a formatted number, terminator included
constexpr int effect_type_func = 40;

// snprintf cuts a longer text to 23 characters instead of overrunning buf. The arguments go
// through varargs, so each must have exactly the type its format names; hence the casts to int at
// the callers.
template <typename... Args> std::string number(const char* fmt, Args... args) {
    char buf[number_bytes];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

std::string with_unit(std::string text, const char* unit, bool plain) {
    if (!plain && unit != nullptr) text += unit;
    return text;
}

std::string balance_text(uint16_t raw) {
    // The sign is tested after the fraction is cut off, so a shown value of -0.6 becomes 0 and
    // reads "L = R".
    const long long v = trunc_toward_zero(value_shown(vt_balance, raw));
    if (v < 0) return number("L %d%%", static_cast<int>(-v));
    if (v > 0) return number("R %d%%", static_cast<int>(v));
    return "L = R";
}

std::string filter_text(int type, uint16_t raw) {
    int family = 0;
    int row = 0;
    // An unknown code still yields the separator, so both split functions return empty strings for
    // it.
    if (!filter_find(raw, type == 17 ? 1 : 0, family, row)) return std::string(1, '\0');
    std::string text = filter_family_name(family);
    text += '\0';
    text += filter_row_at(row).slope;
    return text;
}

std::string frequency_text(int type, uint16_t raw, bool plain) {
    const double f = value_from_raw(type, raw);
    // n counts tenths of a hertz: 19.7 Hz gives 197, the lowest value shown, and 20000 Hz gives
    // 200000, the highest.
    const long long n = round_half_away(f * 10);
    if (n < 197 || n > 200000) return "OFF";
    std::string text;
    if (n <= 999) {
        text = number("%.1f", f);
    } else if (n <= 9999) {
        text = number("%d", static_cast<int>(round_half_away(f)));
    } else {
        // The k belongs to the number and stays in plain text. 12345 Hz becomes 12.345 and prints
        // as "12.3k", 1500 Hz as "1.5k".
        text = number("%.3gk", static_cast<double>(round_half_away(f)) / 1000);
    }
    return with_unit(text, "Hz", plain);
}

std::string default_text(int type, uint16_t raw, bool plain) {
    const value_limits_row& row = value_limits(type);
    const double v = value_shown(type, raw);
    std::string text;
    if (row.decimals == 2) {
        text = number("%.2f", v);
    } else if (row.decimals == 1) {
        text = number("%.1f", v);
    } else {
        text = number("%lld", round_half_away(v));
    }
    return with_unit(text, row.unit, plain);
}

std::string text_of(int type, uint16_t raw, bool plain) {
    switch (type) {
    case 2:
        return balance_text(raw);
    case 11:
        return number("1 : %.1f", value_shown(type, raw));
    case 13:
    case 14:
    case 15:
        // Only the bits inside the mask count, so a raw value whose set bits all lie outside it
        // still shows "-∞".
        if ((raw & level_bits_mask) == 0) return "-∞";
        return default_text(type, raw, plain);
    case 16:
    case 17:
        return filter_text(type, raw);
    case 18:
    case 19:
    case 20:
        return frequency_text(type, raw, plain);
    case 21:
        return with_unit(number("%.1f", value_shown(type, raw)), "dB", plain);
    case 23:
        return effect_name(raw);
    case 33:
        return tr(raw != 0 ? "正相" : "反相");
    case 34:
        return raw == 0 ? std::string(tr("关"))
                        : number("%d", static_cast<int>(value_shown(type, raw)));
    default:
        return default_text(type, raw, plain);
    }
}

bool is_reverb(int t) {
    return (t >= 1 && t <= 5) || (t >= 17 && t <= 21);
}

// raw counts tenths of a second, split by integer division: 25 gives "2.5s".
std::string seconds(uint16_t raw, bool plain) {
    return with_unit(number("%d.%d", raw / 10, raw % 10), "s", plain);
}

std::string param_text_of(const param_table& table, uint16_t id, bool plain) {
    const int type = param_type(id);
    const uint16_t raw = table.param_get(id);
    if (type != 24 && type != 25) return text_of(type, raw, plain);
    // The effect type is read at the parameter's own index, so equal raw values in two effects can
    // give different texts.
    const int effect = table.param_get(
        static_cast<uint16_t>(param_id_of(kind_effect, param_index(id), effect_type_func)));
    return type == 24 ? effect_param_a_text(effect, raw, plain)
                      : effect_param_b_text(effect, raw, plain);
}

} // namespace

std::string value_text(int type, uint16_t raw) {
    return text_of(type, raw, false);
}

std::string value_text_plain(int type, uint16_t raw) {
    return text_of(type, raw, true);
}

std::string effect_param_a_text(int t, uint16_t raw, bool plain) {
    if (t < 1 || t > effect_type_count) return {};
    if (is_reverb(t)) return with_unit(number("%d", raw), "ms", plain);
    if (t == 11 || t == 26 || t == 27) return seconds(raw, plain);
    if (t == 12) return number("%d", raw);
    if ((t >= 13 && t <= 16) || t == 28 || t == 29 || t == 31) {
        return with_unit(number("%d", raw), "Hz", plain);
    }
    // The types left over count in steps of 5 ms: a raw 30 shows "150ms".
    return with_unit(number("%d", raw * 5), "ms", plain);
}

std::string effect_param_b_text(int t, uint16_t raw, bool plain) {
    if (t < 1 || t > effect_type_count) return {};
    if (is_reverb(t)) return seconds(raw, plain);
    return with_unit(number("%d", raw), "%", plain);
}

std::string param_text(const param_table& table, uint16_t id) {
    return param_text_of(table, id, false);
}

std::string param_text_plain(const param_table& table, uint16_t id) {
    return param_text_of(table, id, true);
}

std::string filter_text_family(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

std::string filter_text_slope(const std::string& text) {
    const size_t nul = text.find('\0');
    // Text without a NUL is all family and has no slope.
    return nul == std::string::npos ? std::string() : text.substr(nul + 1);
}

} // namespace vk
