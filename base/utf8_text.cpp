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

} // namespace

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
