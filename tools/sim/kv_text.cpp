/*
 * Reads KEY=VALUE lines into pairs and masks secret values for logs. Both kv_parse and kv_redacted
 * go through lines_of and trim, so they agree on where a line ends and what its key is. Those
 * helpers return views into the caller's text; kv_parse copies them into strings, so its pairs
 * outlive that text.
 */
#include "tools/sim/kv_text.h"

namespace vk::sim {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Splits `text` into lines without their "\r\n" or "\n".
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    // A final newline adds no empty line: "A=1\n" gives one line, while "A=1\n\nB=2" gives three.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::vector<kv_pair> kv_parse(std::string_view text) {
    std::vector<kv_pair> pairs;
    for (std::string_view line : lines_of(text)) {
        // The first "=" splits the line, so "A=b=c" has the value "b=c".
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        // The limit applies after trimming, so surrounding spaces don't count towards it.
        if (key.size() > kv_field_max || value.size() > kv_field_max) continue;
        pairs.push_back({std::string(key), std::string(value)});
    }
    return pairs;
}

// The pointer refers into `pairs` and lasts only as long as that vector stays unchanged.
const std::string* kv_find(const std::vector<kv_pair>& pairs, std::string_view key) {
    for (const kv_pair& p : pairs)
        if (p.key == key) return &p.value;
    return nullptr;
}

bool kv_is_secret(std::string_view key) {
    return key == "PWD" || key == "NEWPWD" || key == "AP_KEY" || key == "STA_KEY";
}

// Works on lines rather than parsed pairs, so a secret too long for kv_parse is masked too. "PWD =
// abc" becomes "PWD =***", and each line leaves with a plain "\n".
std::string kv_redacted(std::string_view text) {
    std::string out;
    for (std::string_view line : lines_of(text)) {
        const size_t eq = line.find('=');
        const bool secret = eq != std::string_view::npos && kv_is_secret(trim(line.substr(0, eq)));
        out += secret ? std::string(line.substr(0, eq + 1)) + "***" : std::string(line);
        out += '\n';
    }
    return out;
}

} // namespace vk::sim
