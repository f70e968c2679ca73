// The simulator's other faces: the serial line, the datacenter (probe, TCP,
// panel events and lights), seeded fault injection, moving meters and scripted
// panel moves, and its refusal to listen outside loopback.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSerialPort>
#include <QTcpSocket>

#include "link/frame_codec.h"
#include "sim_harness.h"

namespace vk::test {
namespace {

using pair_list = std::vector<std::pair<uint16_t, uint16_t>>;

const bytes probe = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
const bytes probe_answer = {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};
const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};

// An absent key gives the largest number, not 0, so a comparison with an expected count fails. The
// first match counts, so the key must not also end an earlier name.
uint64_t stat(sim_process& sim, const std::string& key) {
    const std::string s = sim.command("stats");
    const size_t at = s.find(key + "=");
    return at == std::string::npos ? ~0ull : std::stoull(s.substr(at + key.size() + 1));
}

// Waits (over the control channel, no sleeping) until the simulator has taken
// in `n` frames, so a control command cannot overtake them.
bool frames_taken(sim_process& sim, uint64_t n) {
    // Each poll is a full round trip to the simulator, and their number bounds the wait.
    for (int i = 0; i < 1000; ++i)
        if (stat(sim, "frames_in") >= n) return true;
    return false;
}

TEST(sim_link, the_serial_line_answers_the_probe_and_reads) {
    sim_process sim({"--quiet-media", "--serial"});
    ASSERT_TRUE(sim.ready());
    ASSERT_FALSE(sim.serial_path().isEmpty());
    auto port = std::make_unique<QSerialPort>(sim.serial_path());
    port->setBaudRate(128000);
    ASSERT_TRUE(port->open(QIODevice::ReadWrite)) << port->errorString().toStdString();
    stream_peer peer(std::move(port));

    peer.send(probe);
    EXPECT_EQ(peer.wait_for(6), probe_answer);
    peer.send(frame(6, be16({2196})));
    EXPECT_EQ(pairs_of(peer.wait_for(6)), (pair_list{{2196, 1}}));
    ASSERT_EQ(sim.command("probe"), "ok"); // the other way round: the client answers
    EXPECT_EQ(peer.wait_for(6), probe);
    peer.send(probe_answer);
    // Serves as a barrier: once the simulator has answered these later frames it has taken in the
    // probe answer, so stats, asked over the control channel, counts it.
    peer.answers_to(identity_request);
    EXPECT_EQ(stat(sim, "probe_answers"), 1u);
}

struct probe_case {
    QStringList args;
    bool answered;
};

class datacenter_probe : public ::testing::TestWithParam<probe_case> {};

TEST_P(datacenter_probe, is_answered_only_when_asked_for) {
    sim_process sim(GetParam().args + QStringList{"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    // The simulator tells the probe by its source port, so this peer binds 1080; an address of its
    // own keeps parallel test processes from colliding on it.
    udp_peer peer(sim.udp_port(), own_loopback_address(), 1080);
    ASSERT_TRUE(peer.bound());
    const std::vector<bytes> answers = peer.answers_to(probe);
    // An empty list means that the sentinel was answered and the probe was not; a silent simulator
    // would leave one empty frame here and fail the test.
    EXPECT_EQ(answers,
              GetParam().answered ? std::vector<bytes>{probe_answer} : std::vector<bytes>{});
    for (const bytes& a : answers)
        EXPECT_TRUE(frame_check_datagram(a.data(), a.size()));

    udp_peer program(sim.udp_port()); // the same read from any other port is a read
    EXPECT_EQ(program.answers_to(probe), std::vector<bytes>{probe_answer});
}

INSTANTIATE_TEST_SUITE_P(sim, datacenter_probe,
                         ::testing::Values(probe_case{{}, false},
                                           probe_case{{"--datacenter"}, true},
                                           probe_case{{"--probe-reply"}, true}));

TEST(sim_link, the_datacenter_sends_panel_events_and_logs_panel_lights_over_tcp) {
    sim_process sim({"--quiet-media", "--datacenter"});
    ASSERT_TRUE(sim.ready());
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, sim.tcp_port());
    ASSERT_TRUE(socket->waitForConnected(answer_timeout_ms));
    stream_peer peer(std::move(socket));
    // A finished connect does not show that the simulator has accepted the connection; its
    // identity answer does, so the panel events below have a client to go to.
    peer.send(identity_request);
    ASSERT_FALSE(peer.wait_for(0).empty());

    ASSERT_EQ(sim.command("key 3"), "ok");
    ASSERT_EQ(sim.command("encoder 0 -3"), "ok");
    const bytes key = peer.wait_for(96);
    EXPECT_EQ(pairs_of(key), (pair_list{{1, 3}}));
    // Minus 3 travels as a 16-bit two's complement word: 65536 - 3 = 65533 = 0xFFFD.
    EXPECT_EQ(pairs_of(peer.wait_for(96)), (pair_list{{53, 0xFFFD}}));
    peer.send(key); // the client echoes panel events

    // Each word carries 16 lights, lowest bit first: 0x0041 sets bits 0 and 6, and 0x0002 sets bit
    // 1 of the second word, 16 + 1 = 17, hence on=0,6,17.
    peer.send(frame(99, be16({157, 0x0041, 158, 0x0002})));
    // Makes sure the frames sent over TCP are taken in before the control channel asks about them.
    peer.answers_to(identity_request);
    EXPECT_EQ(sim.command("lights"), "ok 0041 0002 on=0,6,17");
    EXPECT_EQ(stat(sim, "panel_echoes"), 1u);
}

// Which of 40 reads arrive, under seeded loss, and which arrive damaged, under
// seeded corruption.
std::string fault_pattern(const QStringList& faults) {
    sim_process sim(faults + QStringList{"--quiet-media"});
    EXPECT_TRUE(sim.ready());
    udp_peer peer(sim.udp_port());
    for (uint16_t i = 0; i < 40; ++i)
        peer.send(frame(6, be16({static_cast<uint16_t>(1000 + i)})));
    // Faults may be switched off only after the 40 reads went in; a read handled later would
    // escape the seeded pattern.
    EXPECT_TRUE(frames_taken(sim, 40));
    EXPECT_EQ(sim.command("faults off").rfind("ok loss=0 dup=0 reorder=0 corrupt=0", 0), 0u);

    std::string pattern(40, '-');
    // The answers still wait in the socket, as nothing has pumped so far, so the clearing of the
    // queue in answers_to loses none. With faults off, the identity request and the sentinel get
    // through.
    for (const bytes& d : peer.answers_to(identity_request)) {
        if (d.size() != 9) continue;
        const bool good = frame_check_datagram(d.data(), d.size());
        // Bytes 3 and 4 hold the id, high byte first: 0x040F is 1039 and marks place 39. Damage
        // can move an id out of range, and that frame is then left out.
        const int i = (d[3] << 8 | d[4]) - 1000;
        if (i >= 0 && i < 40) pattern[i] = good ? 'o' : 'x';
    }
    return pattern;
}

TEST(sim_link, seeded_loss_and_corruption_repeat_for_the_same_seed) {
    const std::string lost = fault_pattern({"--loss", "0.5", "--seed", "42"});
    EXPECT_EQ(fault_pattern({"--loss", "0.5", "--seed", "42"}), lost);
    EXPECT_NE(fault_pattern({"--loss", "0.5", "--seed", "43"}), lost);
    // Both marks must occur, or equal patterns could just mean that everything or nothing arrived.
    EXPECT_NE(lost.find('o'), std::string::npos);
    EXPECT_NE(lost.find('-'), std::string::npos);
    EXPECT_EQ(lost.find('x'), std::string::npos);

    const std::string damaged = fault_pattern({"--corrupt", "0.5", "--seed", "42"});
    EXPECT_EQ(fault_pattern({"--corrupt", "0.5", "--seed", "42"}), damaged);
    EXPECT_NE(damaged.find('x'), std::string::npos); // a damaged byte may still leave the id
}

TEST(sim_link, duplication_reordering_and_a_foreign_identity_are_visible) {
    sim_process sim({"--quiet-media", "--dup", "1"});
    ASSERT_TRUE(sim.ready());
    udp_peer peer(sim.udp_port());
    // answers_to returns at the first sentinel answer, so its duplicate may still arrive later;
    // the loop further down skips id 2617 for that reason.
    const std::vector<bytes> twice = peer.answers_to(frame(6, be16({100})));
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0], twice[1]);

    ASSERT_EQ(sim.command("faults off").substr(0, 2), "ok");
    ASSERT_EQ(sim.command("faults reorder=1").substr(0, 2), "ok");
    peer.send(frame(6, be16({100})));
    peer.send(frame(6, be16({101})));
    std::vector<uint16_t> order;
    for (bytes f; order.size() < 2 && !(f = peer.wait_for(6)).empty();)
        if (pairs_of(f).at(0).first != 2617) order.push_back(pairs_of(f).at(0).first);
    EXPECT_EQ(order, (std::vector<uint16_t>{101, 100})); // the first answer was held back

    ASSERT_EQ(sim.command("faults off").substr(0, 2), "ok");
    // The identity is reset along with the faults: the last faults off below must report the usual
    // product and revision again.
    EXPECT_EQ(sim.command("faults product=0xE003 revision=0x25").substr(0, 2), "ok");
    peer.clear();
    peer.send(identity_request);
    bytes reply = peer.wait_for(0);
    ASSERT_GE(reply.size(), 10u);
    EXPECT_EQ((reply[4] << 8 | reply[5]), 0xE003);
    EXPECT_EQ(reply[6], 0x25);
    EXPECT_NE(sim.command("faults off").find("product=0xE002 revision=0x26"), std::string::npos);
}

TEST(sim_link, meters_move_and_a_scripted_fader_is_pushed) {
    sim_process sim({"--quiet-media", "--meters", "0"});
    ASSERT_TRUE(sim.ready());
    udp_peer peer(sim.udp_port());
    peer.send(frame(6, be16({2, 53})));
    const pair_list before = pairs_of(peer.wait_for(6));
    // Ids 2 and 53 are read on both sides of one step, and both values must differ.
    ASSERT_EQ(sim.command("meters step"), "ok");
    peer.send(frame(6, be16({2, 53})));
    const pair_list after = pairs_of(peer.wait_for(6));
    EXPECT_NE(before[0].second, after[0].second);
    EXPECT_NE(before[1].second, after[1].second);

    ASSERT_EQ(sim.command("script 72 20"), "ok");
    const bytes first = peer.wait_for(37);
    peer.send(first);
    const bytes second = peer.wait_for(37);
    ASSERT_EQ(pairs_of(first).size(), 1u);
    ASSERT_EQ(pairs_of(second).size(), 1u);
    // One fader with two different values shows a movement, not one push sent twice.
    EXPECT_EQ(pairs_of(first)[0].first, 72);
    EXPECT_NE(pairs_of(first)[0].second, pairs_of(second)[0].second);
}

TEST(sim_link, refuses_to_listen_outside_loopback_unless_told_to) {
    // Started without sim_process, whose constructor waits for a ready line: here the process must
    // end by itself, and the empty standard output shows that it never reported ready.
    QProcess sim;
    sim.start(VKM50_SIM, {"--address", "0.0.0.0", "--port", "0", "--no-stdin"});
    ASSERT_TRUE(sim.waitForFinished(answer_timeout_ms));
    EXPECT_EQ(sim.exitCode(), 1);
    EXPECT_TRUE(sim.readAllStandardError().contains("--allow-nonlocal"));
    EXPECT_TRUE(sim.readAllStandardOutput().isEmpty());
}

} // namespace
} // namespace vk::test
