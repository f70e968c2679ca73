/*
 * Converts between a line feed and its two-character form in one pass, building a new string.
 */
#include "base/line_breaks.h"

namespace vk {

std::string line_breaks_unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bounds test lets a lone backslash at the end through unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the "n" as well.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string line_breaks_escaped(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

} // namespace vk
