/*
 * Cuts checksummed messages out of a byte stream that may start anywhere or contain damage, and
 * decodes them into items. The finder looks for a start byte, reads the announced size and checks
 * the sum; after a false start it moves on by one byte and tries again. Only a message it has
 * returned should go to the parser, which reads fixed offsets without checking the size.
 */
#include "model/media/media_item.h"

#include "link/ring_buffer.h"

namespace vk {

namespace {

constexpr size_t length_offset = 1;
constexpr size_t kind_offset = 3;
constexpr size_t index_offset = 4;
constexpr size_t flags_offset = 6;
constexpr size_t id_offset = 8;
constexpr size_t name_offset = 12;
// Bytes of a message beyond its length field's value.
constexpr size_t length_overhead = 3;

constexpr uint8_t flag_file = 0x01;
constexpr uint8_t flag_last = 0x40;
constexpr uint8_t flag_utf16 = 0x80;

void drop_until_start(ring_buffer& stream) {
    uint8_t byte = 0;
    while (stream.peek(byte, 0) && byte != media_message_start)
        stream.discard(1);
}

// Message size announced by the header at the front of `stream`, 0 when fewer
// than four bytes are buffered.
size_t announced_size(const ring_buffer& stream) {
    uint8_t high = 0;
    uint8_t low = 0;
    if (stream.count() < 4) return 0;
    stream.peek(high, length_offset);
    stream.peek(low, length_offset + 1);
    // L = 0x000A gives 10 + 3 = 13 bytes, the shortest message accepted.
    return (static_cast<size_t>(high) << 8 | low) + length_overhead;
}

// Adds all bytes but the last, wrapping at 8 bits, and compares the result with that last byte.
// For 13 bytes it sums 0 to 11 and checks byte 12.
bool checksum_ok(const uint8_t* message, size_t size) {
    uint8_t sum = 0;
    for (size_t i = 0; i + 1 < size; ++i)
        sum = static_cast<uint8_t>(sum + message[i]);
    return sum == message[size - 1];
}

} // namespace

uint32_t media_item::file_id() const {
    return static_cast<uint32_t>(id[0]) << 24 | static_cast<uint32_t>(id[1]) << 16 |
           static_cast<uint32_t>(id[2]) << 8 | id[3];
}

size_t media_find_message(ring_buffer& stream, uint8_t (&out)[media_message_max]) {
    for (;;) {
        drop_until_start(stream);
        const size_t size = announced_size(stream);
        if (size == 0) return 0;
        // L = 0x0100 announces 259 bytes, more than `out` can hold, so this test must come before
        // the copy.
        if (size > media_message_max) {
            stream.discard(size);
            return 0;
        }
        if (size < media_message_min) {
            stream.discard(1);
            continue;
        }
        // The rest has yet to arrive. Nothing is consumed, so the next call starts from the same
        // start byte.
        if (stream.count() < size) return 0;
        stream.copy(out, size, 0);
        if (!checksum_ok(out, size)) {
            // The start value can also occur inside a message, so only this one byte is given up;
            // a real message beginning within the copied bytes can still be found.
            stream.discard(1);
            continue;
        }
        stream.discard(size);
        return size;
    }
}

// Needs at least 13 bytes: with fewer, the name length below would wrap around to a huge value. At
// exactly 13 it is 13 - 1 - 12 = 0, an empty name.
void media_item_parse(const uint8_t* message, size_t size, media_item& item) {
    const uint8_t flags = message[flags_offset];
    item.kind = message[kind_offset];
    item.index = static_cast<uint16_t>(message[index_offset] << 8 | message[index_offset + 1]);
    item.is_file = (flags & flag_file) != 0;
    item.last = (flags & flag_last) != 0;
    item.utf16 = (flags & flag_utf16) != 0;
    for (size_t i = 0; i < sizeof item.id; ++i)
        item.id[i] = message[id_offset + i];
    // The name runs up to the checksum byte.
    media_name_decode(message + name_offset, size - 1 - name_offset, item.utf16, item.name);
}

} // namespace vk
