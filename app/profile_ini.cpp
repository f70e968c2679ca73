/*
 * Reads and changes single keys in the text of an INI file, working on strings and not on the
 * disk. Both functions split the text into spans of offsets, follow the section headers, and
 * search only the first section whose name matches. Because the spans point into the original
 * text, profile_set can replace or insert one line and leave the other bytes, comments and line
 * ends as they were.
 */
#include "app/profile_ini.h"

#include <vector>

namespace vk {

namespace {

struct line_span {
    size_t begin; // first character
    size_t end;   // one past the last character before the line end
    size_t next;  // first character of the next line
};

// In "a\r\nb" the first span has begin 0, end 1 and next 3, and the second 3, 4 and 4. A last line
// without a line end still counts, and empty text gives no spans.
std::vector<line_span> lines_of(const std::string& text) {
    std::vector<line_span> out;
    size_t pos = 0;
    // A UTF-8 byte order mark is not part of the first line.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const size_t next = nl == std::string::npos ? text.size() : nl + 1;
        if (nl == std::string::npos) nl = text.size();
        const size_t end = nl > pos && text[nl - 1] == '\r' ? nl - 1 : nl;
        out.push_back({pos, end, next});
        pos = next;
    }
    return out;
}

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Only the letters A to Z are folded, whatever the locale; other bytes must be equal.
bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The section name of a "[name]" line.
std::optional<std::string> section_of(const std::string& line) {
    const std::string t = trimmed(line);
    if (t.empty() || t[0] != '[') return std::nullopt;
    const size_t close = t.find(']');
    // Text after the bracket is ignored, and a header without a closing bracket takes the rest of
    // the line as its name.
    return trimmed(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

bool key_matches(const std::string& line, const std::string& key, std::string* value) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos || !same_name(trimmed(line.substr(0, eq)), key)) return false;
    if (value != nullptr) {
        std::string v = trimmed(line.substr(eq + 1));
        // Blanks are trimmed before one pair of equal quotes is removed, so blanks inside the
        // quotes survive. The size check keeps a lone quote from counting as a pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        *value = v;
    }
    return true;
}

// The first line end decides for the whole text; text without one gets "\r\n".
std::string line_end_of(const std::string& text) {
    const size_t nl = text.find('\n');
    return nl != std::string::npos && nl > 0 && text[nl - 1] == '\r' ? "\r\n"
           : nl != std::string::npos                                 ? "\n"
                                                                     : "\r\n";
}

} // namespace

std::optional<std::string> profile_get(const std::string& text, const std::string& section,
                                       const std::string& key) {
    bool inside = false;
    for (const line_span& l : lines_of(text)) {
        const std::string line = text.substr(l.begin, l.end - l.begin);
        if (const std::optional<std::string> name = section_of(line)) {
            // Only the first section of that name is searched.
            if (inside) return std::nullopt;
            inside = same_name(*name, section);
            continue;
        }
        std::string value;
        if (inside && key_matches(line, key, &value)) return value;
    }
    return std::nullopt;
}

std::string profile_set(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
    const std::string eol = line_end_of(text);
    const std::string entry = key + "=" + value;
    bool inside = false;
    size_t section_end = std::string::npos; // where a new key line goes
    for (const line_span& l : lines_of(text)) {
        const std::string line = text.substr(l.begin, l.end - l.begin);
        if (const std::optional<std::string> name = section_of(line)) {
            if (inside) break;
            inside = same_name(*name, section);
            if (inside) section_end = l.next;
            continue;
        }
        if (!inside) continue;
        // Only the span up to the line end is replaced, so the line keeps its own line end but
        // loses its indentation and the old spelling of the key.
        if (key_matches(line, key, nullptr))
            return text.substr(0, l.begin) + entry + text.substr(l.end);
        // Blank lines do not move the insertion point, so they stay between the new key and the
        // next section. Setting y to 2 in section a of "[a]\nx=1\n\n[b]\n" inserts at offset 8 and
        // gives "[a]\nx=1\ny=2\n\n[b]\n".
        if (!trimmed(line).empty()) section_end = l.next;
    }
    const bool ends_open = !text.empty() && text.back() != '\n';
    if (section_end != std::string::npos) {
        const std::string before = text.substr(0, section_end);
        // True when the section ends the text without a line end; without the extra one the new
        // key would be glued to the last line.
        const bool open = !before.empty() && before.back() != '\n';
        return before + (open ? eol : "") + entry + eol + text.substr(section_end);
    }
    // The section does not exist, so it is added at the end. Setting x to 1 in section a of an
    // empty text gives "[a]\r\nx=1\r\n".
    return text + (ends_open ? eol : "") + "[" + section + "]" + eol + entry + eol;
}

} // namespace vk
