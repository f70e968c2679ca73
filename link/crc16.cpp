/*
 * Works out the checksum bit by bit, lowest bit first, without a table; zero bytes of input give
 * 0xFFFF.
 */
#include "link/crc16.h"

namespace vk {

uint16_t crc16(const uint8_t* data, size_t len) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < len; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool lsb = (crc & 1u) != 0;
            crc >>= 1;
            if (lsb) crc ^= 0xA001;
        }
    }
    return crc;
}

} // namespace vk
