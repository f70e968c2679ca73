/*
 * Turns the raw name bytes of a message into a NUL-terminated UTF-8 string of bounded length. One
 * flag picks the path: 16-bit units are converted one by one, while 8-bit text is copied up to its
 * zero byte and cut if too long. Both paths return a length that leaves room for the terminator,
 * which the public function adds.
 */
#include "model/media/media_name.h"

#include <cstring>
#include <string>

#include "base/utf8_text.h"

namespace vk {

namespace {

size_t utf8_length(uint16_t unit) {
    if (unit < 0x80) return 1;
    if (unit < 0x800) return 2;
    return 3;
}

// Writes as many bytes as utf8_length gives, so the caller must have checked the room. 0x00E9
// becomes C3 A9, and 0x20AC becomes E2 82 AC.
void put_utf8(uint16_t unit, char* out) {
    auto* p = reinterpret_cast<unsigned char*>(out);
    if (unit < 0x80) {
        p[0] = static_cast<unsigned char>(unit);
    } else if (unit < 0x800) {
        p[0] = static_cast<unsigned char>(0xC0 | unit >> 6);
        p[1] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    } else {
        p[0] = static_cast<unsigned char>(0xE0 | unit >> 12);
        p[1] = static_cast<unsigned char>(0x80 | (unit >> 6 & 0x3F));
        p[2] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
    }
}

size_t decode_utf16(const uint8_t* raw, size_t n, char* out, size_t capacity) {
    if (n > media_name_raw_max) n = media_name_raw_max;
    size_t len = 0;
    // The bound i + 1 < n leaves out a single odd byte at the end instead of reading past it.
    for (size_t i = 0; i + 1 < n; i += 2) {
        const auto unit = static_cast<uint16_t>(raw[i] | raw[i + 1] << 8);
        if (unit == 0) break;
        const size_t width = utf8_length(unit);
        // Stops rather than skips, so the result is an unbroken beginning of the name. With 127
        // bytes of room, 42 three-byte characters fill 126 and the 43rd is left out.
        if (len + width > capacity) break;
        put_utf8(unit, out + len);
        len += width;
    }
    return len;
}

size_t decode_text8(const uint8_t* raw, size_t n, char* out, size_t capacity) {
    const auto* end = static_cast<const uint8_t*>(std::memchr(raw, 0, n));
    // Without a zero byte, the name runs to the end of the message.
    const size_t len = end != nullptr ? static_cast<size_t>(end - raw) : n;
    const size_t limit = capacity < media_name_raw_max ? capacity : media_name_raw_max;
    const std::string text = utf8_cut(std::string(reinterpret_cast<const char*>(raw), len), limit);
    std::memcpy(out, text.data(), text.size());
    return text.size();
}

} // namespace

size_t media_name_decode(const uint8_t* raw, size_t n, bool utf16, char (&out)[media_name_size]) {
    // One byte is held back for the NUL, so `len` is at most 127 and the write below stays in the
    // field.
    const size_t capacity = media_name_size - 1;
    const size_t len =
        utf16 ? decode_utf16(raw, n, out, capacity) : decode_text8(raw, n, out, capacity);
    out[len] = '\0';
    return len;
}

} // namespace vk
