// The device scan's pure parts: targets, the reply filter, the device table.
#include <gtest/gtest.h>

#include "link/discovery.h"
#include "link/frame_codec.h"

namespace vk {
namespace {

using bytes = std::vector<uint8_t>;

// An identity reply: product, revision, one unused byte, then the name.
bytes identity_reply(uint16_t product, uint8_t revision, const std::string& name, uint8_t cmd = 0) {
    // The product number goes high byte first, so 0xE002 is sent as E0 02 after a leading zero
    // byte.
    bytes payload = {0x00, static_cast<uint8_t>(product >> 8), static_cast<uint8_t>(product),
                     revision, 0x00};
    payload.insert(payload.end(), name.begin(), name.end());
    // Sized for the payload plus the framing bytes, then trimmed to the length frame_build
    // reports.
    bytes out(payload.size() + frame_overhead);
    out.resize(frame_build(out.data(), out.size(), cmd, payload.data(), payload.size()));
    return out;
}

TEST(discovery, configured_addresses_replace_the_adapters_broadcasts) {
    const std::vector<adapter_info> adapters = {
        {"Intel Ethernet", 0xC0A80125},          // 192.168.1.37
        {"VMware Virtual Ethernet", 0x0A000005}, // skipped
        {"Wi-Fi", 0},                            // no address
        {"USB LAN", 0x0A0B0C0D},
    };
    // With no configured text, each usable adapter gives one target, its address with the last
    // byte set to 255: the 37 and the 13 at the ends of the two addresses are replaced.
    EXPECT_EQ(discovery_targets("", adapters),
              (std::vector<std::string>{"192.168.1.255", "10.11.12.255"}));
    // Entries are split at commas, stripped of spaces and dropped when blank; the adapters then
    // add nothing.
    EXPECT_EQ(discovery_targets(" 127.0.0.1, ,127.0.0.2 ,", adapters),
              (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));
    // Blank entries without adapters give an empty list, not a list holding an empty string.
    EXPECT_EQ(discovery_targets(" , ", {}), std::vector<std::string>{});
}

struct reply_case {
    const char* name;
    bytes datagram;
    bool accepted;
    // Compared only for accepted replies; refused cases leave it empty.
    const char* device_name;
};

// GoogleTest finds this by its name and shows the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const reply_case& c, std::ostream* os) {
    *os << c.name;
}

class discovery_reply : public ::testing::TestWithParam<reply_case> {};

TEST_P(discovery_reply, only_a_vk_m50_of_this_revision_is_accepted) {
    const reply_case& c = GetParam();
    // A starting value that no case expects, so an accepted reply without a name passes only if
    // the call really clears the string.
    std::string name = "untouched";
    EXPECT_EQ(discovery_reply_accept(c.datagram.data(), c.datagram.size(), name), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(name, c.device_name);
    }
}

// Flips one bit in the low checksum byte and leaves the rest of the frame intact, so only the
// checksum can be the reason for refusal.
bytes damaged(bytes b) {
    b.back() ^= 0x01;
    return b;
}

// For the 15-byte "Stage" reply, 9 bytes keep the header, the five fixed payload bytes and the
// letter S. The length byte still announces 13 more bytes, but only 7 follow.
bytes cut(bytes b, size_t n) {
    b.resize(n);
    return b;
}

// Overlong names are shortened, not refused: 33 bytes of three-byte characters become 30, because
// a character is never split. The name with a zero inside needs its explicit length of 6, since
// the string would otherwise end at "Mix" before the frame is built. The last argument turns each
// case's name into the test's name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    cases, discovery_reply,
    ::testing::Values(
        reply_case{"named", identity_reply(0xE002, 0x26, "Stage Left"), true, "Stage Left"},
        reply_case{"no_name", identity_reply(0xE002, 0x26, ""), true, ""},
        reply_case{"long_name_cut", identity_reply(0xE002, 0x26, std::string(40, 'n')), true,
                   "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"},
        reply_case{"name_ends_at_nul", identity_reply(0xE002, 0x26, std::string("Mix\0er", 6)),
                   true, "Mix"},
        // Eleven three-byte characters: the cut keeps ten whole ones.
        reply_case{
            "long_name_cut_on_a_character",
            identity_reply(0xE002, 0x26,
                           "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"),
            true, "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"},
        reply_case{"other_product", identity_reply(0xE003, 0x26, "x"), false, ""},
        reply_case{"other_revision", identity_reply(0xE002, 0x25, "x"), false, ""},
        reply_case{"other_command", identity_reply(0xE002, 0x26, "x", 6), false, ""},
        reply_case{"bad_crc", damaged(identity_reply(0xE002, 0x26, "x")), false, ""},
        reply_case{"truncated", cut(identity_reply(0xE002, 0x26, "Stage"), 9), false, ""},
        // A frame too short to hold a revision.
        reply_case{"no_revision", bytes{0x80, 0x05, 0x00, 0x00, 0xE0, 0x5B, 0x5C}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(discovery, the_table_keeps_one_entry_per_address_in_arrival_order) {
    device_table table;
    EXPECT_TRUE(table.add(0x7F000002, "B"));
    EXPECT_TRUE(table.add(0x7F000001, "A"));
    // A second reply from a known address returns false and changes neither the stored name nor
    // the order.
    EXPECT_FALSE(table.add(0x7F000002, "B again"));
    ASSERT_EQ(table.devices().size(), 2u);
    EXPECT_EQ(table.devices()[0].name, "B");
    EXPECT_EQ(table.devices()[1].ipv4, 0x7F000001u);

    // These 300 addresses are new to the table, so its size is held at the limit by capacity and
    // not by the duplicate check.
    for (uint32_t a = 0; a < 300; ++a)
        table.add(0x0A000000 + a, "");
    EXPECT_EQ(table.devices().size(), device_table_max);
}

TEST(discovery, a_target_is_an_address_with_an_optional_port) {
    const struct {
        const char* text;
        bool ok;
        uint32_t ipv4;
        uint16_t port;
    } cases[] = {
        {"127.0.0.1", true, 0x7F000001, 8086},
        {"10.1.2.3:40123", true, 0x0A010203, 40123},
        {"127.0.0.1:65535", true, 0x7F000001, 65535},
        {"127.0.0.1:0", false, 0, 0},
        {"127.0.0.1:65536", false, 0, 0},
        {"127.0.0.1:", false, 0, 0},
        {"127.0.0.256", false, 0, 0},
        {"127.0.0", false, 0, 0},
        {"127.0.0.1.5", false, 0, 0},
        {"host", false, 0, 0},
        {"127.0.0.1:80x", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        uint32_t ipv4 = 0;
        // The case without a port expects the 8086 set here, while the others must overwrite it.
        // Ports 65535 and 65536 mark the upper edge, and 0 is refused.
        uint16_t port = 8086;
        EXPECT_EQ(discovery_target_parse(c.text, ipv4, port), c.ok) << c.text;
        // The outputs are not checked after a refusal, so nothing may be assumed about their
        // values then.
        if (!c.ok) continue;
        EXPECT_EQ(ipv4, c.ipv4) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

// A reply counts only from an address the scan asked, directly or through a
// broadcast; the mixer is then reached on the port it was asked on.
TEST(discovery, a_mixer_is_reached_on_the_port_it_was_asked_on) {
    // The first address appears twice, with ports 40123 and 41000; the cases expect 40123, so the
    // earlier entry wins.
    const std::vector<scan_target> asked = {
        {0x7F000002, 40123}, {0xC0A801FF, 8086}, {0x7F000003, 9000}, {0x7F000002, 41000}};
    const struct {
        uint32_t sender;
        uint16_t port; // 0: not a reply to the scan
    } cases[] = {
        {0x7F000002, 40123}, // asked directly: that port, whatever port the reply came from
        {0x7F000003, 9000},
        {0xC0A80125, 8086}, // 192.168.1.37 answered the 192.168.1.255 broadcast
        {0x0A000001, 0},    // asked by no target
        {0x7F000004, 0},
    };
    for (const auto& c : cases) {
        const scan_target* target = discovery_target_of(asked, c.sender);
        // No match is a null pointer, shown here as port 0, which none of the asked targets uses.
        EXPECT_EQ(target != nullptr ? target->port : 0, c.port) << ipv4_text(c.sender);
    }
    // An address of all ones stands for every network: the sender that matched no target above is
    // accepted here.
    const std::vector<scan_target> broadcast = {{0xFFFFFFFF, 8090}};
    const scan_target* global = discovery_target_of(broadcast, 0x0A000001);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->port, 8090);
}

TEST(discovery, an_unnamed_mixer_is_shown_as_vk_m50) {
    // The literal name "unnamed" is replaced for display, while a real name passes through
    // unchanged.
    EXPECT_EQ(device_display_name("unnamed"), "VK-M50");
    EXPECT_EQ(device_display_name("Stage Left"), "Stage Left");
    // The highest byte is printed first: C0 A8 01 25 reads as 192, 168, 1 and 37.
    EXPECT_EQ(ipv4_text(0xC0A80125), "192.168.1.37");
}

} // namespace
} // namespace vk
