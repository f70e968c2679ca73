#include "model/kv_writer.h"

namespace vk {

namespace {

// Characters that end a line or the whole text where the mixer reads it.
const std::string line_enders("\r\n\0", 3);

} // namespace

bool kv_key_ok(const std::string& key) {
    return !key.empty() && key.find_first_of(line_enders + '=') == std::string::npos;
}

bool kv_value_ok(const std::string& value) {
    return value.find_first_of(line_enders) == std::string::npos;
}

bool kv_text_write(const std::vector<kv_pair>& pairs, kv_ending ending, std::string& out) {
    out.clear();
    for (const kv_pair& pair : pairs) {
        if (!kv_key_ok(pair.key) || !kv_value_ok(pair.value)) {
            out.clear();
            return false;
        }
        if (!out.empty()) out += '\n';
        out += pair.key + '=' + pair.value;
    }
    if (ending == kv_ending::line_end && !pairs.empty()) out += '\n';
    return true;
}

} // namespace vk
