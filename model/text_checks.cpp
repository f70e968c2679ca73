/*
 * Two address checks of different strictness that share no parsing: one splits a shortened copy at
 * dots and looks only at how each part begins, the other walks the whole text and accepts nothing
 * but digits and single dots.
 */
#include "model/text_checks.h"

#include <cctype>
#include <string>

namespace vk {

namespace {

constexpr size_t ipv4_chars = 15;

// True when `part` begins like a decimal number 0 ... 255 (as "%d" reads it,
// without accepting a minus sign).
bool octet_prefix(const std::string& part) {
    size_t i = 0;
    while (i < part.size() && std::isspace(static_cast<unsigned char>(part[i])) != 0)
        ++i;
    if (i < part.size() && part[i] == '+') ++i;
    if (i >= part.size() || std::isdigit(static_cast<unsigned char>(part[i])) == 0) return false;
    int value = 0;
    for (; i < part.size() && std::isdigit(static_cast<unsigned char>(part[i])) != 0; ++i) {
        value = value * 10 + (part[i] - '0');
        // Tested after every digit, so a long run of digits ends at the first value above 255 and
        // cannot overflow the int.
        if (value > 255) return false;
    }
    return true;
}

} // namespace

bool text_is_ipv4(const char* text) {
    if (text == nullptr || *text == '\0') return false;
    std::string head(text);
    if (head.size() > ipv4_chars) head.resize(ipv4_chars);
    int parts = 0;
    size_t pos = 0;
    while (pos < head.size()) {
        if (head[pos] == '.') {
            ++pos;
            continue;
        }
        const size_t end = head.find('.', pos);
        const std::string part = head.substr(pos, end == std::string::npos ? end : end - pos);
        if (++parts > 4 || !octet_prefix(part)) return false;
        pos = end == std::string::npos ? head.size() : end;
    }
    return parts == 4;
}

bool text_is_dotted_quad(const std::string& text) {
    if (text.empty() || text.size() > ipv4_chars) return false;
    int parts = 0;
    size_t pos = 0;
    for (;;) {
        size_t end = pos;
        int value = 0;
        // At most three digits are taken; in "1234.1.1.1" the 4 is left where a dot must stand,
        // and the text fails.
        while (end < text.size() && end - pos < 3 &&
               std::isdigit(static_cast<unsigned char>(text[end])))
            value = value * 10 + (text[end++] - '0');
        if (end == pos || value > 255) return false;
        ++parts;
        if (end == text.size()) return parts == 4;
        // A fourth part must end the text, so "1.2.3.4." fails here, while "1.2.3." fails above on
        // its empty last part.
        if (text[end] != '.' || parts == 4) return false;
        pos = end + 1;
    }
}

} // namespace vk
