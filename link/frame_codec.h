// The frame format shared by every command:
//   0x80, L, command, payload (L - 3 bytes), CRC-16 of bytes 0 .. L-1 (high byte first)
// L counts the bytes before the CRC, so a frame is L + 2 bytes, at most 257.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

class ring_buffer;

constexpr uint8_t frame_start = 0x80;
constexpr size_t frame_header_size = 3; // start byte, length, command
constexpr size_t frame_overhead = 5;    // header and CRC
constexpr size_t frame_payload_max = 255 - frame_header_size;
// The receive buffer every frame is cut into.
constexpr size_t frame_buf_size = 256;

// Writes a frame for `cmd` and `payload` into `buf` and returns its size, or 0
// when it does not fit `capacity` or the payload is longer than a frame can
// carry. A payload that already lies at buf + 3 is left in place.
size_t frame_build(uint8_t* buf, size_t capacity, uint8_t cmd, const uint8_t* payload, size_t len);

// Damaged frames the parser refused, counted when a `faults` record is given.
struct frame_faults {
    uint32_t bad_crc = 0;    // a whole candidate whose CRC is wrong
    uint32_t bad_length = 0; // a length below the header, too long, or cut off
    // Bytes of the last refused candidate not yet consumed: false start bytes
    // inside it belong to the same damage and are not counted again.
    size_t shadow = 0;
};

// Cuts the next frame out of `queue` into `out`. Returns the frame size, 0 when
// no complete frame is queued yet, or -1 when a frame too large for `capacity`
// was dropped. With `scan` false, bytes before a start byte and false start
// bytes are consumed; with `scan` true the parser looks past an incomplete or
// damaged candidate for a later good frame and consumes up to its end.
// Refusals are counted into `faults` when it is not null.
int frame_parse(ring_buffer& queue, uint8_t* out, size_t capacity, bool scan,
                frame_faults* faults = nullptr);

// Checks one received datagram of `len` bytes: start byte and CRC. A datagram
// beginning 80 FF FF carries its CRC at offset 262.
bool frame_check_datagram(const uint8_t* data, size_t len);

} // namespace vk
