/*
 * Turns the factory defaults into one checksummed preset block and keeps a file made of identical
 * copies of it. presets_file_write builds the block, compares the existing file with it and writes
 * only when they differ.
 */
#include "model/presets_file.h"

#include <cstring>
#include <fstream>

#include "link/crc16.h"
#include "model/channel_model.h"
#include "model/factory_defaults.h"
#include "model/param_desc.h"

namespace vk {

namespace {

constexpr char preset_name[] = "Factory";
constexpr std::streamoff file_bytes =
    static_cast<std::streamoff>(preset_block_bytes) * preset_block_count;

using block = std::array<uint8_t, preset_block_bytes>;

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + '/' + name;
}

// True when the file exists with exactly sixteen copies of `expected`.
bool file_matches(const std::string& path, const block& expected) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg return the file's size, so a file of the wrong length is
    // rejected before anything is read.
    if (!in || in.tellg() != file_bytes) return false;
    in.seekg(0);
    block got{};
    for (int i = 0; i < preset_block_count; ++i) {
        if (!in.read(reinterpret_cast<char*>(got.data()), got.size())) return false;
        if (got != expected) return false;
    }
    return true;
}

bool write_file(const std::string& path, const block& b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < preset_block_count && out; ++i) {
        out.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    // Closing flushes buffered bytes, so the stream is tested afterwards to catch a write error
    // that shows only then.
    out.close();
    return !out.fail();
}

} // namespace

block presets_block() {
    block b{};
    const channel_model channels;
    std::array<uint16_t, param_count> image{};
    defaults_build(image.data(), image.size(), channels);
    for (size_t i = 0; i < image.size(); ++i) {
        // Value i takes bytes 2i and 2i + 1, low byte first on any host: 0x84B0 is stored as B0,
        // 84.
        b[2 * i] = static_cast<uint8_t>(image[i] & 0xFF);
        b[2 * i + 1] = static_cast<uint8_t>(image[i] >> 8);
    }
    // The size includes the terminating zero, so eight bytes are copied.
    std::memcpy(&b[preset_name_offset], preset_name, sizeof preset_name);
    // Computed last, over the bytes before its own position; changing any of them afterwards would
    // make the checksum wrong.
    const uint16_t crc = crc16(b.data(), preset_crc_offset);
    b[preset_crc_offset] = static_cast<uint8_t>(crc & 0xFF);
    b[preset_crc_offset + 1] = static_cast<uint8_t>(crc >> 8);
    return b;
}

presets_result presets_file_write(const std::string& folder, const std::string& name) {
    const std::string path = join(folder, name);
    const block b = presets_block();
    if (file_matches(path, b)) return presets_result::kept;
    return write_file(path, b) ? presets_result::written : presets_result::failed;
}

} // namespace vk
