/*
 * Converts between frames as byte vectors and the numbers or texts they carry. Numbers travel high
 * byte first, and the pair and id parsers rest on get_be16 just as the builders rest on put_be16.
 * pair_frames and the text form of make_frame both end in the make_frame that calls frame_build.
 */
#include "tools/sim/frame_util.h"

#include <cstdio>

#include "link/frame_codec.h"

namespace vk::sim {

// Reads two bytes without a bounds check: 0x12, 0x34 gives 0x1234.
uint16_t get_be16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

void put_be16(bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void put_be32(bytes& out, uint32_t v) {
    put_be16(out, static_cast<uint16_t>(v >> 16));
    put_be16(out, static_cast<uint16_t>(v));
}

bytes make_frame(uint8_t cmd, const bytes& payload) {
    bytes frame(payload.size() + frame_overhead);
    const size_t n = frame_build(frame.data(), frame.size(), cmd, payload.data(), payload.size());
    // frame_build reports the length it wrote, so a result of 0 leaves an empty vector.
    frame.resize(n);
    return frame;
}

bytes make_frame(uint8_t cmd, std::string_view text) {
    return make_frame(cmd, bytes(text.begin(), text.end()));
}

bytes frame_payload(const uint8_t* frame, size_t size) {
    // Guards the subtraction below: a shorter input would put the end of the range before its
    // start.
    if (size < frame_overhead) return {};
    return bytes(frame + frame_header_size, frame + size - 2);
}

std::vector<id_value> parse_pairs(const bytes& payload) {
    std::vector<id_value> pairs;
    // Adding to i rather than subtracting from size() avoids unsigned wraparound on short
    // payloads. Ten bytes give two pairs.
    for (size_t i = 0; i + 4 <= payload.size(); i += 4)
        pairs.push_back({get_be16(&payload[i]), get_be16(&payload[i + 2])});
    return pairs;
}

std::vector<uint16_t> parse_ids(const bytes& payload) {
    std::vector<uint16_t> ids;
    for (size_t i = 0; i + 2 <= payload.size(); i += 2)
        ids.push_back(get_be16(&payload[i]));
    return ids;
}

std::vector<bytes> pair_frames(uint8_t cmd, const std::vector<id_value>& pairs) {
    std::vector<bytes> frames;
    // 130 pairs become frames of 63, 63 and 4; an empty list gives no frame at all.
    for (size_t first = 0; first < pairs.size(); first += pairs_per_frame_max) {
        bytes payload;
        for (size_t i = first; i < pairs.size() && i < first + pairs_per_frame_max; ++i) {
            put_be16(payload, pairs[i].id);
            put_be16(payload, pairs[i].value);
        }
        frames.push_back(make_frame(cmd, payload));
    }
    return frames;
}

std::string hex_text(const uint8_t* data, size_t n) {
    std::string out;
    // Two digits and the terminator snprintf writes.
    char two[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(two, sizeof two, "%02X", data[i]);
        out += two;
    }
    return out;
}

} // namespace vk::sim
