#include "link/frame_codec.h"

#include <cstring>

#include "link/crc16.h"
#include "link/ring_buffer.h"

namespace vk {

namespace {

// CRC offset of the long datagram form 80 FF FF.
constexpr size_t extended_crc_offset = 262;

uint16_t read_be16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

void write_be16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

bool crc_matches(const uint8_t* data, size_t crc_offset) {
    return crc16(data, crc_offset) == read_be16(data + crc_offset);
}

// Bytes of a refused candidate leave the queue.
void consume_shadow(frame_faults& f, size_t n) {
    f.shadow = f.shadow > n ? f.shadow - n : 0;
}

} // namespace

size_t frame_build(uint8_t* buf, size_t capacity, uint8_t cmd, const uint8_t* payload, size_t len) {
    if (len > frame_payload_max || capacity < len + frame_overhead) return 0;
    const size_t body = len + frame_header_size;
    if (len > 0 && payload != buf + frame_header_size)
        std::memmove(buf + frame_header_size, payload, len);
    buf[0] = frame_start;
    buf[1] = static_cast<uint8_t>(body);
    buf[2] = cmd;
    write_be16(buf + body, crc16(buf, body));
    return body + 2;
}

int frame_parse(ring_buffer& queue, uint8_t* out, size_t capacity, bool scan,
                frame_faults* faults) {
    frame_faults unused;
    frame_faults& f = faults != nullptr ? *faults : unused;
    // What the candidate at the head of the queue was, when a scan looks past it.
    enum class head_fault { none, crc, length } head = head_fault::none;
    size_t i = 0; // offset of the candidate start byte
    for (;;) {
        uint8_t byte = 0;
        if (queue.peek(byte, i) && byte != frame_start) {
            if (scan) {
                ++i;
            } else {
                queue.discard(1);
                consume_shadow(f, 1);
            }
            continue;
        }
        const size_t queued = queue.count();
        if (queued < frame_overhead || i >= queued) return 0;

        // The length byte and the whole frame must be queued after the start
        // byte; until then the candidate is incomplete.
        uint8_t length = 0;
        const bool have_length = queue.peek(length, i + 1);
        const size_t size = size_t{length} + 2;
        if (!have_length || queued - i < size) {
            if (!scan) return 0;
            if (i == 0) head = head_fault::length;
            ++i;
            continue;
        }
        // A length below the header cannot start a frame: a false start byte.
        bool good = false;
        if (length >= frame_header_size) {
            if (size > capacity) {
                queue.discard(size + i);
                ++f.bad_length;
                f.shadow = 0;
                return -1;
            }
            queue.copy(out, size, i);
            good = crc_matches(out, length);
        }
        if (good) {
            // Scanning past the head of the queue drops its candidate: one
            // that never completed had a damaged length.
            if (i > 0 && f.shadow == 0 && head == head_fault::crc) ++f.bad_crc;
            if (i > 0 && f.shadow == 0 && head == head_fault::length) ++f.bad_length;
            f.shadow = 0;
            queue.discard(size + i);
            return static_cast<int>(size);
        }
        if (scan) {
            if (i == 0) head = length >= frame_header_size ? head_fault::crc : head_fault::length;
            ++i;
        } else {
            if (f.shadow == 0) {
                ++(length >= frame_header_size ? f.bad_crc : f.bad_length);
                f.shadow = size;
            }
            queue.discard(i + 1);
            consume_shadow(f, i + 1);
            i = 0;
        }
    }
}

bool frame_check_datagram(const uint8_t* data, size_t len) {
    if (len < 2 || data[0] != frame_start) return false;
    const bool extended = len >= 3 && data[1] == 0xFF && data[2] == 0xFF;
    const size_t crc_offset = extended ? extended_crc_offset : data[1];
    if (len < crc_offset + 2) return false;
    return crc_matches(data, crc_offset);
}

} // namespace vk
