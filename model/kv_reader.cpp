/*
 * Cuts a text into lines from a moving position and splits each into a pair, passing over lines
 * that hold none. find() runs next() on a rewound copy of the reader, so a search leaves the
 * caller's place alone.
 */
#include "model/kv_reader.h"

#include <cstring>

namespace vk {

namespace {

std::string trim_spaces(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// One line (without its end) as a pair; false when it holds none.
bool parse_line(std::string line, kv_pair& out) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string key = trim_spaces(line.substr(0, eq));
    std::string value = trim_spaces(line.substr(eq + 1));
    if (key.size() > kv_field_max || value.size() > kv_field_max) return false;
    // Written only once both fields fit, so a refused line leaves out as it was.
    out.key = std::move(key);
    out.value = std::move(value);
    return true;
}

} // namespace

kv_reader::kv_reader(std::string text) : text_(std::move(text)) {
    text_.resize(std::strlen(text_.c_str()));
}

bool kv_reader::next(kv_pair& out) {
    while (pos_ < text_.size()) {
        size_t end = text_.find('\n', pos_);
        if (end == std::string::npos) end = text_.size();
        const std::string line = text_.substr(pos_, end - pos_);
        // Steps over the line end; without one, pos_ stops at the size and the loop ends.
        pos_ = end < text_.size() ? end + 1 : end;
        if (parse_line(line, out)) return true;
    }
    return false;
}

bool kv_reader::find(const std::string& key, std::string& value) const {
    kv_reader scan(*this);
    scan.rewind();
    kv_pair pair;
    while (scan.next(pair)) {
        if (pair.key == key) {
            value = pair.value;
            return true;
        }
    }
    return false;
}

} // namespace vk
