#include "base/utf8_text.h"

namespace vk {

namespace {

bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length a lead byte announces; 1 for ASCII and for bytes that cannot lead.
size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// The code point of the whole sequence at `p` (`len` bytes, continuation
// bytes checked), or -1 for an overlong form or a value out of range.
long decode(const unsigned char* p, size_t len) {
    static const long lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    long cp = len == 2 ? p[0] & 0x1F : len == 3 ? p[0] & 0x0F : p[0] & 0x07;
    for (size_t k = 1; k < len; ++k)
        cp = cp << 6 | (p[k] & 0x3F);
    return cp < lowest[len] || cp > 0x10FFFF ? -1 : cp;
}

void append_utf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point of a whole UTF-8 sequence at `at`, with its length; -1 when
// the bytes there are not one.
long sequence_at(const std::string& text, size_t at, size_t& len) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + at;
    len = sequence_length(p[0]);
    if (len == 1 || at + len > text.size()) return p[0] < 0x80 ? p[0] : -1;
    for (size_t k = 1; k < len; ++k)
        if (!is_continuation(p[k])) return -1;
    return decode(p, len);
}

bool is_high_surrogate(long cp) {
    return cp >= 0xD800 && cp <= 0xDBFF;
}
bool is_low_surrogate(long cp) {
    return cp >= 0xDC00 && cp <= 0xDFFF;
}

} // namespace

std::string utf8_repair(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        size_t len = 1;
        const long cp = sequence_at(text, at, len);
        if (cp < 0) { // a stray byte: Latin-1
            append_utf8(out, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (is_high_surrogate(cp)) {
            size_t next_len = 1;
            const long low = at + len < text.size() ? sequence_at(text, at + len, next_len) : -1;
            if (is_low_surrogate(low)) {
                append_utf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                at += len + next_len;
                continue;
            }
        }
        append_utf8(out, is_high_surrogate(cp) || is_low_surrogate(cp) ? 0xFFFD : cp);
        at += len;
    }
    return out;
}

std::string utf8_cut(const std::string& text, size_t max_bytes) {
    if (text.size() <= max_bytes) return text;
    size_t end = 0;
    while (end < max_bytes) {
        const size_t len = sequence_length(static_cast<unsigned char>(text[end]));
        bool whole = end + len <= text.size();
        for (size_t k = 1; whole && k < len; ++k)
            whole = is_continuation(static_cast<unsigned char>(text[end + k]));
        const size_t step = whole ? len : 1; // a broken sequence counts byte by byte
        if (end + step > max_bytes) break;
        end += step;
    }
    return text.substr(0, end);
}

size_t utf8_length(const std::string& text) {
    size_t n = 0;
    for (char c : text)
        if (!is_continuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

} // namespace vk
