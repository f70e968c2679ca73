/*
 * Builds request payloads by appending 3-byte instructions to an initially empty request. File
 * operations split a 32-bit id over two instructions and close with the operation; simple commands
 * need just one.
 */
#include "model/media/media_requests.h"

namespace vk {

namespace {

constexpr uint8_t op_high_half = 0xD1;
constexpr uint8_t op_low_half = 0xD2;
constexpr uint8_t op_walk = 0xD0;
constexpr uint8_t op_spdif = 0xC3;
constexpr uint16_t walk_play_file = 1;
constexpr uint16_t walk_enter_folder = 2;
constexpr uint16_t walk_next_item = 8;

// Does not check for room: the 9-byte buffer takes three instructions, the most a builder here
// appends.
void append(media_request& r, uint16_t value, uint8_t opcode) {
    r.bytes[r.size++] = static_cast<uint8_t>(value);
    r.bytes[r.size++] = static_cast<uint8_t>(value >> 8);
    r.bytes[r.size++] = opcode;
}

// Entering folder 0x00010203 gives 01 00 D1 03 02 D2 02 00 D0.
media_request file_operation(uint32_t id, uint16_t operation) {
    media_request r;
    append(r, static_cast<uint16_t>(id >> 16), op_high_half);
    append(r, static_cast<uint16_t>(id), op_low_half);
    append(r, operation, op_walk);
    return r;
}

} // namespace

media_request media_command_request(media_command command) {
    media_request r;
    append(r, 0, static_cast<uint8_t>(command));
    return r;
}

media_request media_spdif_request(int input) {
    media_request r;
    if (input < 0 || input >= media_spdif_inputs) return r;
    // Inputs count from 0 here but from 1 in the payload: input 0 is sent as 01 00 C3.
    append(r, static_cast<uint16_t>(input + 1), op_spdif);
    return r;
}

media_request media_enter_folder_request(const uint8_t id[4]) {
    const uint32_t host = static_cast<uint32_t>(id[0]) << 24 | static_cast<uint32_t>(id[1]) << 16 |
                          static_cast<uint32_t>(id[2]) << 8 | id[3];
    return file_operation(host, walk_enter_folder);
}

media_request media_play_file_request(uint32_t id) {
    return file_operation(id, walk_play_file);
}

media_request media_next_item_request(uint16_t index) {
    media_request r;
    // The index travels in the high-half instruction with no low half after it: index 5 gives 05
    // 00 D1 08 00 D0.
    append(r, index, op_high_half);
    append(r, walk_next_item, op_walk);
    return r;
}

} // namespace vk
