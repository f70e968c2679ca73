// Received bytes through the link log's hex dump, in chunks as the transports
// deliver them. Every line must be the prefix, then hex digits and "[N bytes]"
// runs, then " ts: N": and it may account for no more bytes than its chunk
// brought (a key=value frame's payload is left out, so fewer is allowed).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link/log_hex.h"

namespace {

constexpr char prefix[] = "-pr ";

// The number of stream bytes `line` shows, or aborts when it is not well formed.
size_t bytes_shown(const std::string& line) {
    if (line.compare(0, sizeof prefix - 1, prefix) != 0) std::abort();
    const size_t ts = line.rfind(" ts: ");
    if (ts == std::string::npos || line.back() != '\n') std::abort();
    size_t shown = 0;
    size_t digits = 0;
    for (size_t i = sizeof prefix - 1; i < ts; ++i) {
        const char c = line[i];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) {
            ++digits;
            continue;
        }
        if (c != '[') std::abort();
        char* end = nullptr;
        const unsigned long n = std::strtoul(line.c_str() + i + 1, &end, 10);
        if (n == 0 || std::string(end, 7) != " bytes]") std::abort();
        shown += n;
        i = static_cast<size_t>(end - line.c_str()) + 6;
    }
    if (digits % 2 != 0) std::abort();
    return shown + digits / 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // First byte: chunk size of each delivery.
    const size_t chunk = 1 + data[0] % 64;
    data += 1;
    size -= 1;

    vk::hex_dump dump;
    uint32_t now = 0;
    while (size > 0) {
        const size_t n = size < chunk ? size : chunk;
        if (bytes_shown(dump.format(prefix, data, n, now++)) > n) std::abort();
        data += n;
        size -= n;
    }
    return 0;
}
