// The simulator as a mixer on UDP: identity, reads, writes and pushes between
// clients, modes, names and the key=value administration texts.
#include <gtest/gtest.h>

#include "link/frame_codec.h"
#include "sim_harness.h"

namespace vk::test {
namespace {

using pair_list = std::vector<std::pair<uint16_t, uint16_t>>;

// A complete datagram, sent without frame(). Its command byte is 0, so the reply is awaited with
// wait_for(0).
const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// A simulator without periodic media frames, so every frame a test sees is an answer.
struct sim_fixture : ::testing::Test {
    // The simulator must be constructed before peer, which asks it for its port. The password is
    // the one that the CHGPWD and CHGLOCK texts below have to match.
    sim_process sim{{"--quiet-media", "--password", "1234"}};
    udp_peer peer{sim.udp_port()};

    void SetUp() override {
        ASSERT_TRUE(sim.ready());
        ASSERT_TRUE(peer.bound());
    }
};

struct identity_case {
    QStringList args;
    uint16_t product;
    uint8_t revision;
    std::string name;
};

class identity_reply : public ::testing::TestWithParam<identity_case> {};

// Each case starts its own simulator because the identity comes from the command line, so
// sim_fixture with its fixed arguments does not fit.
TEST_P(identity_reply, carries_product_revision_and_name) {
    const identity_case& c = GetParam();
    sim_process sim(c.args + QStringList{"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    udp_peer peer(sim.udp_port());
    peer.send(identity_request);
    const bytes reply = peer.wait_for(0);
    // Eight bytes come before the name and two after it, so 10 is the size with an empty name. The
    // assertion also guards the reads and iterator arithmetic below.
    ASSERT_GE(reply.size(), 10u);
    EXPECT_TRUE(frame_check_datagram(reply.data(), reply.size()));
    EXPECT_EQ(reply[4] << 8 | reply[5], c.product);
    EXPECT_EQ(reply[6], c.revision);
    EXPECT_EQ(std::string(reply.begin() + 8, reply.end() - 2), c.name);
}

INSTANTIATE_TEST_SUITE_P(
    sim, identity_reply,
    ::testing::Values(identity_case{{"--name", "Stage Left"}, 0xE002, 0x26, "Stage Left"},
                      identity_case{{"--name", "unnamed"}, 0xE002, 0x26, "unnamed"},
                      identity_case{{"--name", "M", "--product", "0xE003", "--revision", "0x25"},
                                    0xE003,
                                    0x25,
                                    "M"}));

TEST_F(sim_fixture, read_answers_every_id_and_splits_long_lists) {
    ASSERT_EQ(sim.command("poke 100 1234"), "ok");
    peer.send(frame(6, be16({100, 2196, 81, 3000})));
    // 81 is input 1's gain, 0 dB from the factory; ids past the table read 0
    EXPECT_EQ(pairs_of(peer.wait_for(6)),
              (pair_list{{100, 1234}, {2196, 1}, {81, 1200}, {3000, 0}}));

    // The ids 200 to 299 are sent high byte first, 299 as 01 2B. Their 100 answers take 4 bytes
    // each, 400 in all, too many for one frame. The test checks the total and the last id, not
    // where the list is split.
    std::vector<uint16_t> ids(100);
    bytes payload;
    for (uint16_t i = 0; i < ids.size(); ++i)
        payload.insert(payload.end(),
                       {static_cast<uint8_t>((200 + i) >> 8), static_cast<uint8_t>(200 + i)});
    peer.send(frame(6, payload));
    const pair_list first = pairs_of(peer.wait_for(6));
    const pair_list second = pairs_of(peer.wait_for(6));
    EXPECT_EQ(first.size() + second.size(), 100u);
    EXPECT_EQ(second.back().first, 299);
}

// A client confirms a push by sending the same frame 37 back. Until then the simulator counts it
// as pending, which the stats text makes visible.
TEST_F(sim_fixture, write_is_acknowledged_and_pushed_to_the_other_client_which_echoes) {
    udp_peer other(sim.udp_port());
    other.answers_to(identity_request); // makes it a known client

    peer.send(frame(3, be16({100, 777, 101, 5})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{100, 777}, {101, 5}}));
    const bytes push = other.wait_for(37);
    EXPECT_EQ(pairs_of(push), (pair_list{{100, 777}, {101, 5}}));
    EXPECT_EQ(sim.command("get 100"), "ok 100 777");

    other.send(push);                   // the echo
    other.answers_to(identity_request); // the echo has been taken in
    // The identity request draws out whatever is queued for the writer, so a push to it would show
    // up among these frames.
    for (const bytes& f : peer.answers_to(identity_request))
        EXPECT_NE(f.at(2), 37) << "the writer had its own value pushed back";
    const std::string stats = sim.command("stats");
    EXPECT_NE(stats.find("push_echoes=1 pending_pushes=0"), std::string::npos) << stats;
}

// The scanner uses wait_for() alone, not the answers_to() by which other tests become known
// clients. As the only other client is the writer itself, no push may be left pending.
TEST_F(sim_fixture, a_device_scan_is_answered_but_gets_no_pushes) {
    udp_peer scanner(sim.udp_port());
    scanner.send(identity_request);
    EXPECT_EQ(scanner.wait_for(0).at(2), 0);

    peer.send(frame(3, be16({100, 777})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{100, 777}}));
    const std::string stats = sim.command("stats");
    EXPECT_NE(stats.find("pending_pushes=0"), std::string::npos) << stats;
    for (const bytes& f : scanner.take_all())
        EXPECT_NE(f.at(2), 37) << "the scanner had a change pushed to it";
}

TEST_F(sim_fixture, an_unechoed_push_is_sent_again_and_a_newer_value_replaces_it) {
    // Without this the simulator would not know the peer and would have nobody to push to.
    peer.answers_to(identity_request);
    ASSERT_EQ(sim.command("set 500 1"), "ok");
    const bytes first = peer.wait_for(37);
    EXPECT_EQ(peer.wait_for(37), first); // not echoed: sent again

    ASSERT_EQ(sim.command("set 500 2"), "ok");
    bytes latest = peer.wait_for(37);
    // Retries of value 1 may already be queued when value 2 is set, so a fixed number of reads
    // would make the test depend on timing.
    while (pairs_of(latest) == pairs_of(first))
        latest = peer.wait_for(37); // a retry of the old value still in flight
    EXPECT_EQ(pairs_of(latest), (pair_list{{500, 2}}));
    peer.send(latest);
    // A request answered after the echo shows that the echo was processed before the stats are
    // read.
    peer.answers_to(identity_request);
    EXPECT_NE(sim.command("stats").find("pending_pushes=0"), std::string::npos);
}

// Frame 17 saves the live table to a mode and frame 1 recalls it. Id 2196 holds the current mode
// number, so a recall of mode 5 pushes 2196 = 5, and the client that asked gets it too, unlike the
// writer of a plain value.
TEST_F(sim_fixture, save_stores_the_table_and_recall_loads_it_and_pushes_the_mode) {
    udp_peer other(sim.udp_port());
    other.answers_to(identity_request);
    ASSERT_EQ(sim.command("poke 300 42"), "ok");
    peer.send(frame(17, {5}));
    EXPECT_EQ(payload_of(peer.wait_for(17)), bytes{5});
    EXPECT_EQ(sim.command("mode 5 300"), "ok 300 42");

    // Changing the live value after the save makes the recall provable: 42 can come back only from
    // the stored mode.
    ASSERT_EQ(sim.command("poke 300 0"), "ok");
    peer.send(frame(1, {5}));
    EXPECT_EQ(payload_of(peer.wait_for(1)), bytes{5});
    EXPECT_EQ(pairs_of(peer.wait_for(37)), (pair_list{{2196, 5}}));
    EXPECT_EQ(pairs_of(other.wait_for(37)), (pair_list{{2196, 5}}));
    EXPECT_EQ(sim.command("get 300"), "ok 300 42");

    // Modes run from 1 to 16, so these are the nearest values outside the range.
    for (uint8_t bad : {0, 17}) // not a mode: no answer
        EXPECT_TRUE(peer.answers_to(frame(1, {bad})).empty()) << int(bad);
}

TEST_F(sim_fixture, mode_and_channel_names_are_written_read_and_cut_to_31_bytes) {
    // The payload is the mode number followed by the name. The literal is split because a hex
    // escape takes in every hex digit after it: "\x03Drums" would begin with the single character
    // 0x3D.
    peer.send(text_frame(16, std::string("\x03") + "Drums"));
    EXPECT_EQ(payload_of(peer.wait_for(16)), bytes{3});
    peer.send(frame(4, {3}));
    EXPECT_EQ(text_of(peer.wait_for(4)), "\x03"
                                         "Drums");

    const std::string long_name(40, 'x');
    // 0x3F is 63, the last channel slot; 64 is refused below. Of the 40 characters sent, the first
    // 31 are kept.
    peer.send(text_frame(47, "\x3F" + long_name));
    EXPECT_EQ(payload_of(peer.wait_for(47)), bytes{63});
    peer.send(frame(46, {63}));
    EXPECT_EQ(text_of(peer.wait_for(46)), "\x3F" + long_name.substr(0, 31));

    EXPECT_TRUE(peer.answers_to(frame(46, {64})).empty());
    EXPECT_TRUE(peer.answers_to(frame(4, {17})).empty());
}

TEST_F(sim_fixture, key_value_queries_are_answered_and_the_network_scan_lists_names) {
    // An empty value asks for the key. Known keys are answered in the order asked, and an unknown
    // one is left out without an error.
    peer.send(text_frame(57, "DEVNAME=\nFW_VER=\nNOSUCHKEY=\nFW_BUILD=\n"));
    const std::string answer = text_of(peer.wait_for(57));
    EXPECT_EQ(answer.rfind("DEVNAME=VK-M50 SIM\nFW_VER=", 0), 0u) << answer;
    EXPECT_NE(answer.find("\nFW_BUILD="), std::string::npos);
    EXPECT_EQ(answer.find("NOSUCHKEY"), std::string::npos);

    peer.send(frame(56, {}));
    const bytes list = payload_of(peer.wait_for(56));
    ASSERT_FALSE(list.empty());
    // The first byte is the number of names and each name ends in a zero byte, so the zeros are
    // counted from the second byte on.
    EXPECT_EQ(list[0], 4);
    EXPECT_EQ(std::count(list.begin() + 1, list.end(), 0), 4);
}

// The command goes out as frame 58, which changes settings, where frame 57 only queries them. Id
// 2291 is the lock state, 1 when locked.
struct kv_case {
    const char* command;
    const char* result;
    const char* lock_after; // "get 2291" answer
};

class kv_command : public sim_fixture, public ::testing::WithParamInterface<kv_case> {};

TEST_P(kv_command, gives_its_result_and_changes_the_lock) {
    const kv_case& c = GetParam();
    peer.send(text_frame(58, c.command));
    EXPECT_EQ(text_of(peer.wait_for(58)), c.result);
    EXPECT_EQ(sim.command("get 2291"), c.lock_after);
}

// Accepted settings are repeated before the RESULT line, but AP_KEY and the password fields are
// not. A wrong password leaves the lock as it was, while FORCELOCK needs none. The last line of a
// command may lack its line end.
INSTANTIATE_TEST_SUITE_P(
    sim, kv_command,
    ::testing::Values(
        kv_case{"DEVNAME=Front of House", "DEVNAME=Front of House\nRESULT=OK\n", "ok 2291 0"},
        kv_case{"WIFI_MODE=ap\nAP_SSID=Desk\nAP_KEY=secret99\n",
                "WIFI_MODE=ap\nAP_SSID=Desk\nRESULT=OK\n", "ok 2291 0"},
        kv_case{"CMD=CHGPWD\nPWD=1234\nNEWPWD=abcd", "CMD=CHGPWD\nRESULT=OK\n", "ok 2291 0"},
        kv_case{"CMD=CHGPWD\nPWD=wrong\nNEWPWD=abcd", "CMD=CHGPWD\nRESULT=ERR\n", "ok 2291 0"},
        kv_case{"CMD=CHGLOCK\nPWD=1234\nLOCK=ON", "CMD=CHGLOCK\nRESULT=OK\n", "ok 2291 1"},
        kv_case{"CMD=CHGLOCK\nPWD=nope\nLOCK=ON", "CMD=CHGLOCK\nRESULT=ERR\n", "ok 2291 0"},
        kv_case{"CMD=FORCELOCK\nLOCK=ON", "CMD=FORCELOCK\nRESULT=OK\n", "ok 2291 1"}));

TEST_F(sim_fixture, a_device_name_set_by_text_is_the_name_discovery_reports) {
    peer.send(text_frame(58, "DEVNAME=Booth"));
    // The setting must be acknowledged before discovery is asked, or the reply might still carry
    // the old name.
    peer.wait_for(58);
    peer.send(identity_request);
    const bytes reply = peer.wait_for(0);
    EXPECT_EQ(std::string(reply.begin() + 8, reply.end() - 2), "Booth");
}

TEST_F(sim_fixture, locking_pushes_the_lock_state_and_refuses_writes_until_unlocked) {
    ASSERT_EQ(sim.command("poke 100 4"), "ok");
    peer.send(text_frame(58, "CMD=FORCELOCK\nLOCK=ON"));
    EXPECT_EQ(pairs_of(peer.wait_for(37)), (pair_list{{2291, 1}}));
    EXPECT_EQ(text_of(peer.wait_for(58)), "CMD=FORCELOCK\nRESULT=OK\n");
    // A refused write is still answered with frame 3, carrying the value that the table holds, so
    // the client can correct its own copy.
    peer.send(frame(3, be16({100, 9})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{100, 4}})); // the value stays
    peer.send(text_frame(58, "ETH_DHCP=off"));
    EXPECT_EQ(text_of(peer.wait_for(58)), "RESULT=ERR\n");
    peer.send(text_frame(58, "CMD=CHGPWD\nPWD=1234\nNEWPWD=x"));
    EXPECT_EQ(text_of(peer.wait_for(58)), "CMD=CHGPWD\nRESULT=ERR\n");
    EXPECT_EQ(sim.command("kv ETH_DHCP"), "ok ETH_DHCP=on");

    // CHGLOCK has to work while locked, since it is the way back: the same write of 9 that was
    // refused above then succeeds.
    peer.send(text_frame(58, "CMD=CHGLOCK\nPWD=1234\nLOCK=OFF"));
    EXPECT_EQ(pairs_of(peer.wait_for(37)), (pair_list{{2291, 0}}));
    peer.send(frame(3, be16({100, 9})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{100, 9}}));
}

// Writing the reset code to id 56 triggers the reset. Right or wrong, the write is first
// acknowledged like any other and the outcome follows as text in frame 58. This test starts its
// own simulator because it needs --reset-code.
TEST(sim, factory_reset_answers_with_its_result_and_restores_the_table) {
    sim_process sim({"--quiet-media", "--reset-code", "0x1234"});
    ASSERT_TRUE(sim.ready());
    udp_peer peer(sim.udp_port());
    // Reading the factory value first avoids fixing it in the test; 55 is then poked so that a
    // restore can be seen.
    const std::string factory = sim.command("get 100");
    ASSERT_EQ(sim.command("poke 100 55"), "ok");
    ASSERT_EQ(sim.command("modename 2 Live"), "ok name=Live");

    peer.send(frame(3, be16({56, 0x4321})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{56, 0x4321}}));
    EXPECT_EQ(text_of(peer.wait_for(58)), "CMD=RESET\nRESULT=ERR\n");
    EXPECT_EQ(sim.command("get 100"), "ok 100 55");

    peer.send(frame(3, be16({56, 0x1234})));
    EXPECT_EQ(pairs_of(peer.wait_for(3)), (pair_list{{56, 0x1234}}));
    EXPECT_EQ(text_of(peer.wait_for(58)), "CMD=RESET\nRESULT=OK\n");
    // The reset also goes back to mode 1 and tells the client so by a push.
    EXPECT_EQ(pairs_of(peer.wait_for(37)), (pair_list{{2196, 1}}));
    EXPECT_EQ(sim.command("get 100"), factory);
    EXPECT_EQ(sim.command("modename 2"), "ok name=Mode 2");
}

} // namespace
} // namespace vk::test
