#include "link/log_hex.h"

#include <algorithm>
#include <cstdio>

#include "link/frame_codec.h"
#include "model/console_log.h"

namespace vk {

namespace {

// Network scan list, key=value query and key=value command.
bool carries_secrets(uint8_t cmd) {
    return cmd >= 56 && cmd <= 58;
}

} // namespace

bool hex_dump::hide_next() {
    if (hide_left_ == 0) return false;
    --hide_left_;
    return true;
}

// Looks for a frame header "80 L cmd" ending at `byte`; for a key=value
// command the L - 1 bytes after it (payload and CRC) are hidden.
void hex_dump::watch(uint8_t byte) {
    if (recent_len_ == 2 && recent_[0] == frame_start && recent_[1] >= frame_header_size &&
        carries_secrets(byte))
        hide_left_ = std::max<size_t>(hide_left_, size_t{recent_[1]} - 1);
    recent_[0] = recent_[1];
    recent_[1] = byte;
    recent_len_ = std::min<size_t>(recent_len_ + 1, 2);
}

std::string hex_dump::format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    static const char digits[] = "0123456789ABCDEF";
    std::string line(prefix);
    line.reserve(line.size() + 2 * len + 20);
    for (size_t i = 0; i < len; ++i) {
        if (!hide_next()) {
            line.push_back(digits[data[i] >> 4]);
            line.push_back(digits[data[i] & 0x0F]);
        }
        watch(data[i]);
    }
    char ts[24];
    std::snprintf(ts, sizeof ts, " ts: %u\n", now_ms);
    return line + ts;
}

void hex_dump::log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    log_printf("%s", format(prefix, data, len, now_ms).c_str());
}

} // namespace vk
