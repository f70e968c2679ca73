// The presets file "preset.bin": sixteen identical factory mode images.
//
// Each 8192-byte block holds the 2619 factory values (u16 little-endian), zeros,
// the name "Factory" at 8152 and the block's CRC-16/MODBUS, low byte first, at
// 8190. The file is only written and verified, never read for use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vk {

constexpr size_t preset_block_bytes = 8192;
constexpr int preset_block_count = 16;
constexpr size_t preset_name_offset = 8152;
constexpr size_t preset_crc_offset = 8190;

enum class presets_result { kept, written, failed };

// One block of the file.
std::array<uint8_t, preset_block_bytes> presets_block();

// Verifies `folder`/`name` and keeps it when it already holds exactly the
// sixteen blocks (the file is not touched); otherwise writes it anew. Errors
// give `failed` and are not reported elsewhere.
presets_result presets_file_write(const std::string& folder, const std::string& name);

} // namespace vk
