/*
 * Turns settings and adapters into target texts, reads those texts back into numbers, and judges
 * the replies. It does no network traffic itself, so its results depend only on the arguments and
 * the table's contents. A scan builds targets and parses them, then for each datagram finds the
 * target that covers the sender, checks the content and adds the mixer to the table. Addresses are
 * 32-bit numbers with the first dotted part in the top byte.
 */
#include "link/discovery.h"

#include "base/utf8_text.h"
#include "link/frame_codec.h"

namespace vk {

namespace {

constexpr uint16_t product_code = 0xE002;
constexpr uint8_t protocol_revision = 0x26;
constexpr size_t name_offset = 8;
constexpr size_t extended_crc_offset = 262;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Digits only, at most `max_digits` of them, as a number.
bool number_parse(const std::string& text, size_t max_digits, uint32_t& value) {
    // The digit limit also rules out overflow: callers allow at most 5 digits, so 99999 is the
    // largest value.
    if (text.empty() || text.size() > max_digits) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return true;
}

bool ipv4_parse(const std::string& text, uint32_t& ipv4) {
    uint32_t value = 0;
    size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        // The last part runs to the end of the text, so "1.2.3.4.5" leaves "4.5", which is refused
        // as not all digits.
        const size_t dot = part < 3 ? text.find('.', start) : text.size();
        uint32_t n = 0;
        if (dot == std::string::npos || !number_parse(text.substr(start, dot - start), 3, n) ||
            n > 255)
            return false;
        value = value << 8 | n;
        start = dot + 1;
    }
    ipv4 = value;
    return true;
}

// Offset of the CRC in a datagram that passed frame_check_datagram.
size_t crc_offset(const uint8_t* data) {
    return data[1] == 0xFF && data[2] == 0xFF ? extended_crc_offset : data[1];
}

} // namespace

const std::vector<uint8_t>& discovery_request() {
    static const std::vector<uint8_t> request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
    return request;
}

std::vector<std::string> discovery_targets(const std::string& configured,
                                           const std::vector<adapter_info>& adapters) {
    std::vector<std::string> out;
    size_t start = 0;
    // `<=` gives the text after the last comma its turn; an empty setting makes one pass that adds
    // nothing.
    while (start <= configured.size()) {
        size_t comma = configured.find(',', start);
        if (comma == std::string::npos) comma = configured.size();
        const std::string entry = trimmed(configured.substr(start, comma - start));
        if (!entry.empty()) out.push_back(entry);
        start = comma + 1;
    }
    if (!out.empty()) return out;
    for (const adapter_info& a : adapters) {
        if (a.ipv4 == 0 || a.description.find("VMware") != std::string::npos) continue;
        out.push_back(ipv4_text((a.ipv4 & 0xFFFFFF00u) | 0xFFu));
    }
    return out;
}

bool discovery_target_parse(const std::string& target, uint32_t& ipv4, uint16_t& port) {
    const size_t colon = target.find(':');
    uint32_t address = 0;
    // Without a colon the whole text is taken as the address. Both outputs keep their old values
    // on failure.
    if (!ipv4_parse(target.substr(0, colon), address)) return false;
    if (colon != std::string::npos) {
        uint32_t n = 0;
        if (!number_parse(target.substr(colon + 1), 5, n) || n == 0 || n > 65535) return false;
        port = static_cast<uint16_t>(n);
    }
    ipv4 = address;
    return true;
}

const scan_target* discovery_target_of(const std::vector<scan_target>& asked, uint32_t sender) {
    for (const scan_target& t : asked)
        if (t.ipv4 == sender) return &t;
    for (const scan_target& t : asked) {
        const bool global = t.ipv4 == 0xFFFFFFFFu;
        const bool subnet = (t.ipv4 & 0xFFu) == 0xFFu && (t.ipv4 >> 8) == (sender >> 8);
        if (global || subnet) return &t;
    }
    return nullptr;
}

bool discovery_reply_accept(const uint8_t* data, size_t len, std::string& name) {
    if (!frame_check_datagram(data, len)) return false;
    const size_t end = crc_offset(data);
    // Command, product code and revision must lie before the CRC.
    if (end < 7 || data[2] != 0) return false;
    const uint16_t product = static_cast<uint16_t>(data[4] << 8 | data[5]);
    if (product != product_code || data[6] != protocol_revision) return false;
    std::string text;
    // The name ends at the CRC or at a zero byte, whichever comes first; a frame with L of 7 or 8
    // passes with an empty name.
    for (size_t i = name_offset; i < end && data[i] != 0; ++i)
        text.push_back(static_cast<char>(data[i]));
    name = utf8_cut(text, device_name_max);
    return true;
}

std::string device_display_name(const std::string& name) {
    return name == "unnamed" ? "VK-M50" : name;
}

std::string ipv4_text(uint32_t ipv4) {
    return std::to_string(ipv4 >> 24) + "." + std::to_string((ipv4 >> 16) & 0xFF) + "." +
           std::to_string((ipv4 >> 8) & 0xFF) + "." + std::to_string(ipv4 & 0xFF);
}

bool device_table::add(uint32_t ipv4, const std::string& name, uint16_t port) {
    if (devices_.size() >= device_table_max) return false;
    // The first reply of an address wins; a later one does not update its name or port.
    for (const discovered_device& d : devices_)
        if (d.ipv4 == ipv4) return false;
    devices_.push_back({ipv4, name, port});
    return true;
}

} // namespace vk
