// The device scan's pure parts: which addresses are asked, which replies count
// as a mixer, and the table of mixers found in one scan.
//
// A scan sends the identity request (80 04 00 00 25 68) as one datagram to UDP
// port 8086 of each target; a mixer answers with an identity reply whose bytes
// 4-5 are the product code 0xE002, byte 6 the protocol revision 0x26 and bytes
// 8 up to the CRC its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk {

constexpr size_t device_table_max = 256;
constexpr size_t device_name_max = 31;

struct discovered_device {
    uint32_t ipv4 = 0; // host byte order
    std::string name;  // as the mixer sent it, at most 31 bytes
    uint16_t port = 0; // UDP port the mixer was asked on (its port 8086, or the target's)
};

// One address a scan asked, and the port it asked on.
struct scan_target {
    uint32_t ipv4 = 0;
    uint16_t port = 0;
};

// One IPv4 network adapter of this computer.
struct adapter_info {
    std::string description;
    uint32_t ipv4 = 0; // its first IPv4 address, host byte order; 0 for none
};

// The identity request the scan sends.
const std::vector<uint8_t>& discovery_request();

// The scan's targets: the comma-separated addresses of `configured` (the
// VKM50_DISCOVERY setting; blanks around entries are ignored) when it names
// any, otherwise the /24 broadcast address (last part 255) of every adapter
// with an address whose description does not contain "VMware". Dotted text;
// a configured address may carry ":port" (a simulator on another port).
std::vector<std::string> discovery_targets(const std::string& configured,
                                           const std::vector<adapter_info>& adapters);

// Reads a target "a.b.c.d" or "a.b.c.d:port" (port 1 ... 65535); `port` is
// left alone without one. False for anything else.
bool discovery_target_parse(const std::string& target, uint32_t& ipv4, uint16_t& port);

// The target of a scan that asked `sender`: an exact address match wins,
// then a /24 or global broadcast target that covers it. Null when the scan
// asked no such address: a reply from there is not a reply to the scan. The
// mixer is reached on the target's port, never on the reply's source port (a
// mixer may answer from another socket).
const scan_target* discovery_target_of(const std::vector<scan_target>& asked, uint32_t sender);

// Checks one received datagram: a good frame of command 0 with the product
// code and revision of the mixer. Fills `name` on success.
bool discovery_reply_accept(const uint8_t* data, size_t len, std::string& name);

// How the device list shows a name: "unnamed" is a mixer never named, "VK-M50".
std::string device_display_name(const std::string& name);

std::string ipv4_text(uint32_t ipv4);

// The mixers of one scan in order of arrival: one entry per address, at most 256.
class device_table {
public:
    // False when the address is already listed or the table is full.
    bool add(uint32_t ipv4, const std::string& name, uint16_t port = 0);
    const std::vector<discovered_device>& devices() const { return devices_; }
    void clear() { devices_.clear(); }

private:
    std::vector<discovered_device> devices_;
};

} // namespace vk
