#include "link/log_hex.h"

#include <cstdio>

#include "base/console_log.h"
#include "link/crc16.h"
#include "link/frame_codec.h"

namespace vk {

namespace {

// How one byte of the stream is printed.
enum class shown : uint8_t {
    as_length, // not part of a frame whose CRC checks: counted only
    as_hex,
    hidden, // payload or CRC of a key=value frame
};

constexpr size_t frame_crc_size = 2;

// Network scan list, key=value query and key=value command.
bool carries_secrets(uint8_t cmd) {
    return cmd >= 56 && cmd <= 58;
}

bool crc_checks(const uint8_t* frame, size_t length) {
    const uint16_t crc = static_cast<uint16_t>(frame[length] << 8 | frame[length + 1]);
    return crc16(frame, length) == crc;
}

void mark_frame(const std::vector<uint8_t>& stream, size_t at, size_t size,
                std::vector<shown>& marks) {
    const bool secret = carries_secrets(stream[at + 2]);
    for (size_t i = 0; i < size; ++i)
        marks[at + i] = secret && i >= frame_header_size ? shown::hidden : shown::as_hex;
}

// Marks every whole frame of `stream` whose CRC checks, walking as the receive
// parser does and looking past a frame that is not complete yet. Returns where
// the first incomplete one begins, or the stream's size.
size_t mark_frames(const std::vector<uint8_t>& stream, std::vector<shown>& marks) {
    size_t incomplete = stream.size();
    size_t i = 0;
    while (i < stream.size()) {
        if (stream[i] != frame_start) {
            ++i;
            continue;
        }
        const size_t length = i + 1 < stream.size() ? stream[i + 1] : 0;
        const size_t size = length + frame_crc_size;
        if (i + 1 == stream.size() || (length >= frame_header_size && i + size > stream.size())) {
            if (incomplete == stream.size()) incomplete = i;
            ++i;
            continue;
        }
        if (length >= frame_header_size && crc_checks(stream.data() + i, length)) {
            mark_frame(stream, i, size, marks);
            i += size;
            continue;
        }
        ++i;
    }
    return incomplete;
}

void append_length(std::string& line, size_t count) {
    line += '[' + std::to_string(count) + " bytes]";
}

} // namespace

std::string hex_dump::format(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    static const char digits[] = "0123456789ABCDEF";
    const size_t first = carried_.size(); // where this chunk begins in the stream
    std::vector<uint8_t> stream(carried_);
    stream.insert(stream.end(), data, data + len);
    std::vector<shown> marks(stream.size(), shown::as_length);
    const size_t incomplete = mark_frames(stream, marks);
    carried_.assign(stream.begin() + static_cast<std::ptrdiff_t>(incomplete), stream.end());

    std::string line(prefix);
    line.reserve(line.size() + 2 * len + 20);
    size_t uncounted = 0; // bytes of the current run shown as its length
    for (size_t i = first; i < stream.size(); ++i) {
        if (marks[i] == shown::as_length) {
            ++uncounted;
            continue;
        }
        if (uncounted > 0) append_length(line, uncounted);
        uncounted = 0;
        if (marks[i] == shown::hidden) continue;
        line.push_back(digits[stream[i] >> 4]);
        line.push_back(digits[stream[i] & 0x0F]);
    }
    if (uncounted > 0) append_length(line, uncounted);
    char ts[24];
    std::snprintf(ts, sizeof ts, " ts: %u\n", now_ms);
    return line + ts;
}

void hex_dump::log_hex(const char* prefix, const uint8_t* data, size_t len, uint32_t now_ms) {
    log_printf("%s", format(prefix, data, len, now_ms).c_str());
}

} // namespace vk
