/*
 * Compares the checksum of fixed byte strings with known values, one table row at a time, starting
 * from empty input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "link/crc16.h"

namespace {

struct crc_case {
    const char* name;
    std::vector<uint8_t> bytes;
    // The checksum as a number; frames carry it high byte first, so 0x2568 ends a frame as 25 68.
    uint16_t expected;
};

TEST(crc16, matches_known_modbus_values) {
    // Separate characters leave out a string literal's closing zero, so sizeof gives 9.
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    const crc_case cases[] = {
        {"empty input keeps the initial value", {}, 0xFFFF},
        {"standard check string", {check, check + sizeof check}, 0x4B37},
        // Frames whose trailing CRC bytes are known: 80 04 00 00 | 25 68, ...
        {"identity request", {0x80, 0x04, 0x00, 0x00}, 0x2568},
        {"serial keep-alive request", {0x80, 0x05, 0x06, 0x00, 0x00}, 0x13C5},
        {"serial keep-alive reply", {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00}, 0x7F13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vk::crc16(c.bytes.data(), c.bytes.size()), c.expected) << c.name;
    }
}

} // namespace
