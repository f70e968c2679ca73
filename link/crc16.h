// CRC-16/MODBUS: polynomial 0xA001 (reflected 0x8005), initial value 0xFFFF, no
// final XOR. Used by the frame codec and by the presets file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vk {

uint16_t crc16(const uint8_t* data, size_t len);

} // namespace vk
