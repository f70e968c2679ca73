// Arbitrary text through the key=value reader. Every pair it yields must keep
// the reader's promises: key and value at most 63 characters, no line end
// inside, no space at either end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/kv_reader.h"

namespace {

void check_field(const std::string& s) {
    if (s.size() > vk::kv_field_max) std::abort();
    if (s.find('\n') != std::string::npos) std::abort();
    if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    vk::kv_reader reader(text);
    vk::kv_pair pair;
    int pairs = 0;
    while (reader.next(pair)) {
        check_field(pair.key);
        check_field(pair.value);
        if (pair.key.find('=') != std::string::npos) std::abort();
        ++pairs;
    }
    if (pairs > static_cast<int>(size)) std::abort();
    std::string value;
    if (reader.find("CMD", value)) check_field(value);
    return 0;
}
