// The operations of the media fuzzer's input, shared with the seed generator so
// that a recorded session replays the same way in the fuzzer.
//
// Input: byte 0 selects whether a walk starts first; then operations, each an
// opcode byte (taken modulo 8) followed by its arguments:
//   0..3  chunk: count byte (sent as is), up to 10 stream bytes
//   4     reply frame: 12 bytes become bytes 3 .. 14 of a 17-byte frame
//   5     raw frame: length byte (mod 40), then that many bytes as the frame
//   6     poll after (byte x 16) ms
//   7     command byte: walk start or cancel, player commands
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/media/media_link.h"

namespace media_ops {

enum opcode : uint8_t { op_chunk = 0, op_reply = 4, op_raw = 5, op_poll = 6, op_command = 7 };

// Bytes 3 .. 14 of a media reply frame.
constexpr size_t reply_body = 12;
// The walk's folder limit in the fuzzer.
constexpr size_t folder_limit = 64;
// Milliseconds per unit of a poll's argument.
constexpr uint32_t poll_unit_ms = 16;

// Command bytes (taken modulo 8; S/PDIF takes its input from bits 3-4 and
// play-file its id from the whole byte).
enum command_byte : uint8_t {
    cmd_scan_start = 0,
    cmd_scan_cancel = 1,
    cmd_play = 2,
    cmd_next = 3,
    cmd_spdif = 4,
    cmd_play_file = 5,
    cmd_init = 6,
    cmd_udisk = 7,
};

inline void command(vk::media_link& link, uint8_t which) {
    switch (which % 8) {
    case cmd_scan_start:
        link.media_scan_start();
        break;
    case cmd_scan_cancel:
        link.media_scan_cancel();
        break;
    case cmd_play:
        link.media_play();
        break;
    case cmd_next:
        link.media_next();
        break;
    case cmd_spdif:
        link.media_select_spdif(which / 8 % 4);
        break;
    case cmd_play_file:
        link.media_play_file(which * 0x01010101u);
        break;
    case cmd_init:
        link.media_init();
        break;
    default:
        link.media_select_udisk();
        break;
    }
}

} // namespace media_ops
