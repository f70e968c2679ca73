// Arbitrary datagrams as discovery replies, and arbitrary text as scan
// targets. An accepted reply's name must fit its slot and never end inside a
// UTF-8 character; the device table never holds two entries of one address; a
// target that parses has a port.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "link/discovery.h"

namespace {

bool ends_inside_character(const std::string& s) {
    // Walk back over continuation bytes to the lead byte of the last character.
    size_t i = s.size();
    size_t continuation = 0;
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80 && continuation < 3) {
        --i;
        ++continuation;
    }
    if (i == 0 || continuation == 0) return false;
    const auto lead = static_cast<unsigned char>(s[i - 1]);
    const size_t want = lead >= 0xF0 && lead <= 0xF4   ? 3
                        : lead >= 0xE0 && lead <= 0xEF ? 2
                        : lead >= 0xC2 && lead <= 0xDF ? 1
                                                       : continuation;
    return continuation < want;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name;
    if (vk::discovery_reply_accept(data, size, name)) {
        if (name.size() > vk::device_name_max) std::abort();
        if (name.find('\0') != std::string::npos) std::abort();
        if (ends_inside_character(name)) std::abort();
    }

    vk::device_table table;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const uint32_t address = uint32_t{data[i]} << 24 | uint32_t{data[i + 1]} << 16 |
                                 uint32_t{data[i + 2]} << 8 | data[i + 3];
        table.add(address & 0xFFFF000F, name);
    }
    const auto& devices = table.devices();
    if (devices.size() > vk::device_table_max) std::abort();
    for (size_t a = 0; a < devices.size(); ++a)
        for (size_t b = a + 1; b < devices.size(); ++b)
            if (devices[a].ipv4 == devices[b].ipv4) std::abort();

    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& target : vk::discovery_targets(text, {})) {
        uint32_t ipv4 = 0;
        uint16_t port = 0;
        if (!vk::discovery_target_parse(target, ipv4, port)) continue;
        if (target.find(':') != std::string::npos && port == 0) std::abort();
        uint32_t back = 0;
        uint16_t no_port = 0;
        if (!vk::discovery_target_parse(vk::ipv4_text(ipv4), back, no_port) || back != ipv4)
            std::abort();
    }
    return 0;
}
