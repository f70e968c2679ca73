#include "link/log_hex.h"

#include <cstdio>

#include "base/console_log.h"
#include "link/crc16.h"
#include "link/frame_codec.h"

namespace vk {

namespace {

// Network scan list, key=value query and key=value command.
bool carries_secrets(uint8_t cmd) {
    return cmd >= 56 && cmd <= 58;
}

} // namespace

bool hex_dump::frame_is_false(const uint8_t* data, size_t len, size_t i) {
    if (i + 1 >= len) return false; // the length comes with the next chunk
    const size_t length = data[i + 1];
    if (length < frame_header_size) return true;
    if (i + length + 2 > len) return false;
    const uint16_t crc = static_cast<uint16_t>(data[i + length] << 8 | data[i + length + 1]);
    return crc16(data + i, length) != crc;
}

bool hex_dump::step(const uint8_t* data, size_t len, size_t i) {
    const uint8_t byte = data[i];
    switch (state_) {
    case walk::seeking:
        if (byte == frame_start && !frame_is_false(data, len, i)) state_ = walk::after_start;
        return true;
    case walk::after_start:
        if (byte < frame_header_size) { // a false start byte, seen only now
            state_ = walk::seeking;
            return step(data, len, i);
        }
        length_ = byte;
        state_ = walk::after_length;
        return true;
    case walk::after_length:
        body_left_ = size_t{length_} - 1; // payload (L - 3) and CRC (2)
        hide_body_ = carries_secrets(byte);
        state_ = walk::in_body;
        return true;
    case walk::in_body:
        if (--body_left_ == 0) state_ = walk::seeking;
        return !hide_body_;
    }
    return true;
}

std::string hex_dump::format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    static const char digits[] = "0123456789ABCDEF";
    std::string line(prefix);
    line.reserve(line.size() + 2 * len + 20);
    for (size_t i = 0; i < len; ++i) {
        if (!step(data, len, i)) continue;
        line.push_back(digits[data[i] >> 4]);
        line.push_back(digits[data[i] & 0x0F]);
    }
    char ts[24];
    std::snprintf(ts, sizeof ts, " ts: %u\n", now_ms);
    return line + ts;
}

void hex_dump::log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    log_printf("%s", format(prefix, data, len, now_ms).c_str());
}

} // namespace vk
