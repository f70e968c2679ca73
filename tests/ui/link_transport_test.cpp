// Transports on real loopback sockets (127.0.0.1 only), driven by the event
// loop. The link's clock is a manual one, so connection time-outs are stepped,
// not waited for.
#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "link/clock.h"
#include "link/link_open.h"
#include "link/ring_buffer.h"
#include "link/serial_link.h"
#include "link/tcp_link.h"
#include "link/udp_link.h"

namespace {

using bytes = std::vector<uint8_t>;

// Sent in both directions and compared byte for byte; the checks against 6 depend on its length.
const bytes identity_request = {0x80, 0x04, 0x00, 0x00, 0x25, 0x68};
constexpr uint32_t loopback = 0x7F000001;
// Upper limit in real time for socket events; it does not move the link's manual clock.
constexpr int wait_ms = 5000;

QByteArray as_qt(const bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

// One recv may move only part of what is queued, so it is repeated until it returns 0. The ring is
// cleared afterwards, so the next check sees only new bytes.
bytes drain(vk::link_port& link, vk::ring_buffer& frames) {
    while (link.recv(frames) > 0) {
    }
    bytes out(frames.count());
    frames.copy(out.data(), out.size(), 0);
    frames.clear();
    return out;
}

// A UDP socket on 127.0.0.1 standing in for the mixer or another sender.
struct udp_peer {
    QUdpSocket socket;
    // Port 0 lets the system pick a free port, so the tests depend on no fixed number.
    udp_peer() { EXPECT_TRUE(socket.bind(QHostAddress(QHostAddress::LocalHost), 0)); }
    uint16_t port() const { return socket.localPort(); }
    QNetworkDatagram next() {
        // The wait runs the event loop. A time-out is recorded as a failure but does not stop the
        // test, and the datagram returned is then invalid.
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.hasPendingDatagrams(); }, wait_ms));
        return socket.receiveDatagram();
    }
};

// Holds what a link uses while it is open: the manual clock and the counter its wake callback
// raises. Links held by derived fixtures are destroyed before these members.
struct link_fixture : ::testing::Test {
    vk::link_flags dumps;
    vk::manual_clock clock{1000};
    int wakes = 0;
    // Large enough for the 1023 bytes of the burst test, the most that a test here puts in at
    // once.
    std::unique_ptr<vk::ring_buffer> frames = vk::ring_create(2048, false);
    vk::link_endpoints endpoints;

    // Endpoints are passed as they stand at the call, so a test has to set the port first. The
    // result is null when no link is opened.
    std::unique_ptr<vk::link_port> open(int type) {
        vk::link_config config;
        config.link_type = type;
        return vk::link_open(
            config, dumps, clock, [this] { ++wakes; }, endpoints);
    }
};

struct udp_fixture : link_fixture {
    // Bound when the fixture is built, so its port is known when SetUp creates the link. No peer
    // is set there; each test chooses its own.
    udp_peer mixer;
    std::unique_ptr<vk::udp_link> link;

    void SetUp() override {
        link = std::make_unique<vk::udp_link>(
            dumps, clock, [this] { ++wakes; }, mixer.port());
        ASSERT_TRUE(link->is_open());
    }
    void send_to_link(QUdpSocket& from, const QByteArray& data) {
        ASSERT_EQ(
            from.writeDatagram(data, QHostAddress(QHostAddress::LocalHost), link->local_port()),
            data.size());
    }
};

// Datagrams come in only from the chosen mixer's address, from any of its
// ports; another sender's are dropped and told. Each check ends with a
// datagram of the mixer, so what came before it was read.
TEST_F(udp_fixture, takes_datagrams_only_from_the_chosen_mixers_address) {
    std::vector<std::string> dropped;
    link->set_drop_listener([&](const std::string& sender) { dropped.push_back(sender); });
    const bytes reply = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
    // Compares the whole content of the queue, so bytes let in earlier from another sender would
    // make it fail.
    const auto arrives_alone = [&](QUdpSocket& from, const bytes& data) {
        send_to_link(from, as_qt(data));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link->queued() >= data.size(); }, wait_ms));
        EXPECT_EQ(drain(*link, *frames), data);
    };

    link->set_peer(loopback);
    ASSERT_EQ(link->send(identity_request.data(), identity_request.size()), 6);
    EXPECT_EQ(mixer.next().data(), as_qt(identity_request));
    arrives_alone(mixer.socket, reply);
    EXPECT_GE(wakes, 1);

    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2"), 0));
    // Not waited for: the 6 bytes sent next go to the same socket, and if these 7 were taken as
    // well, the comparison would not match.
    send_to_link(stranger, as_qt(reply));
    udp_peer mixer_elsewhere; // the mixer's address, another socket
    arrives_alone(mixer_elsewhere.socket, identity_request);
    // Exactly one entry also shows that the mixer's second port was not reported as foreign.
    EXPECT_EQ(dropped,
              std::vector<std::string>{"127.0.0.2:" + std::to_string(stranger.localPort())});
}

TEST_F(udp_fixture, sends_nothing_without_a_peer) {
    // No peer gives 0, while a closed socket gives -1 in the next test.
    EXPECT_EQ(link->send(identity_request.data(), identity_request.size()), 0);
    link->set_peer(loopback);
    // Differs from the request above, so a datagram sent by mistake without a peer would be
    // noticed as the first to arrive.
    const bytes marker = {0x80, 0x04, 0x00, 0x01, 0xE4, 0xA8};
    ASSERT_EQ(link->send(marker.data(), marker.size()), 6);
    EXPECT_EQ(mixer.next().data(), as_qt(marker)); // the first datagram the peer sees
    link->set_peer(0);
    EXPECT_EQ(link->send(marker.data(), marker.size()), 0);
}

TEST_F(udp_fixture, closed_socket_neither_sends_nor_receives) {
    link->set_peer(loopback);
    link->close();
    EXPECT_EQ(link->send(identity_request.data(), identity_request.size()), -1);
    EXPECT_EQ(link->recv(*frames), 0u);
}

// The parameter is the number of datagrams the same 2000 bytes are split into: one of 2000, or
// twenty of 100.
class udp_burst : public udp_fixture, public ::testing::WithParamInterface<int> {};

TEST_P(udp_burst, keeps_the_first_1023_bytes) {
    const int datagrams = GetParam();
    link->set_peer(loopback);
    bytes burst(2000);
    // The pattern repeats every 251 bytes, which does not line up with the 320-byte reads: byte
    // 320 holds 69, not 0, so a lost or repeated piece shows.
    for (size_t i = 0; i < burst.size(); ++i)
        burst[i] = static_cast<uint8_t>(i % 251);
    udp_peer sender;
    const size_t each = burst.size() / datagrams;
    for (int i = 0; i < datagrams; ++i)
        send_to_link(sender.socket, QByteArray(reinterpret_cast<const char*>(&burst[i * each]),
                                               static_cast<qsizetype>(each)));
    // With twenty datagrams the limit falls inside the eleventh: ten give 1000 bytes and 23 more
    // fit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->queued() == 1023; }, wait_ms));
    // Gives datagrams still waiting their turn; they must not change what is already queued.
    QCoreApplication::processEvents();

    std::vector<size_t> moved;
    while (const size_t n = link->recv(*frames))
        moved.push_back(n);
    // Reads come in pieces of at most 320 bytes: 3 * 320 = 960, and 63 are left of the 1023.
    EXPECT_EQ(moved, (std::vector<size_t>{320, 320, 320, 63}));
    bytes got(frames->count());
    frames->copy(got.data(), got.size(), 0);
    EXPECT_EQ(got, bytes(burst.begin(), burst.begin() + 1023));
}

INSTANTIATE_TEST_SUITE_P(cases, udp_burst, ::testing::Values(1, 20));

struct tcp_fixture : link_fixture {
    QTcpServer server;
    std::unique_ptr<vk::link_port> port;
    // Points into the object that port owns and is valid only as long as port holds it.
    vk::tcp_link* link = nullptr;

    // Must run before open_tcp, which passes the port stored here on to the link.
    void listen() {
        ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
        endpoints.tcp_port = server.serverPort();
    }
    void open_tcp() {
        port = open(vk::link_tcp);
        link = dynamic_cast<vk::tcp_link*>(port.get());
        ASSERT_NE(link, nullptr);
    }
    // Polls the link (clock standing still) until it reaches `wanted`.
    bool poll_until(vk::tcp_state wanted) {
        return QTest::qWaitFor(
            [&] {
                // Receiving is also what moves the connection on: retries and time-outs are acted
                // on in recv, so the state is read after it.
                link->recv(*frames);
                return link->state() == wanted;
            },
            wait_ms);
    }
    QTcpSocket* accept() {
        // A connection that is already pending is taken first, since the wait is for a new one.
        // The socket returned belongs to the server; null means the time ran out.
        if (!server.hasPendingConnections() && !server.waitForNewConnection(wait_ms))
            return nullptr;
        return server.nextPendingConnection();
    }
};

TEST_F(tcp_fixture, connects_exchanges_and_reconnects_after_a_loss) {
    listen();
    open_tcp();
    QTcpSocket* peer = accept();
    ASSERT_NE(peer, nullptr);
    ASSERT_TRUE(poll_until(vk::tcp_connected));

    ASSERT_EQ(link->send(identity_request.data(), identity_request.size()), 6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return peer->bytesAvailable() >= 6; }, wait_ms));
    EXPECT_EQ(peer->readAll(), as_qt(identity_request));

    peer->write(as_qt(identity_request));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->recv(*frames) > 0; }, wait_ms));
    EXPECT_EQ(frames->count(), 6u);
    EXPECT_GE(wakes, 1);

    peer->abort();
    ASSERT_TRUE(poll_until(vk::tcp_closed));
    // The clock has stood at 1000 since the link was opened, so at 6000 there is no retry yet and
    // at 6001 there is.
    clock.advance(5000);
    link->recv(*frames);
    EXPECT_EQ(link->state(), vk::tcp_closed); // not before 5 s have passed
    clock.advance(1);
    link->recv(*frames);
    EXPECT_EQ(link->state(), vk::tcp_connecting);
    ASSERT_NE(accept(), nullptr);
    EXPECT_TRUE(poll_until(vk::tcp_connected));
}

TEST_F(tcp_fixture, refused_connection_is_tried_again_every_5s) {
    listen();
    // A port that was just bound and then closed has no listener, so connecting to it is refused
    // at once instead of hanging.
    const uint16_t port_without_listener = server.serverPort();
    server.close();
    endpoints.tcp_port = port_without_listener;
    open_tcp();
    ASSERT_TRUE(poll_until(vk::tcp_closed));
    EXPECT_EQ(link->send(identity_request.data(), identity_request.size()), -1);
    clock.advance(5001);
    link->recv(*frames);
    EXPECT_EQ(link->state(), vk::tcp_connecting);
    // The second attempt is refused as well and leads back to closed, from where the next wait
    // starts.
    EXPECT_TRUE(poll_until(vk::tcp_closed));
}

TEST_F(tcp_fixture, pending_connect_is_restarted_after_2s) {
    listen();
    open_tcp();
    clock.advance(2001); // before the event loop could complete the first attempt
    // The attempt is now 2001 ms old. It is replaced within this call, so the state is connecting
    // again without the 5 s pause that follows a loss.
    link->recv(*frames);
    EXPECT_EQ(link->state(), vk::tcp_connecting);
    EXPECT_TRUE(poll_until(vk::tcp_connected));
}

TEST_F(tcp_fixture, closed_link_stays_closed) {
    listen();
    open_tcp();
    ASSERT_TRUE(poll_until(vk::tcp_connected));
    link->close();
    // Far beyond the 5 s retry time: a link closed by its user does not reconnect, unlike one that
    // lost its peer.
    clock.advance(60000);
    EXPECT_EQ(link->recv(*frames), 0u);
    EXPECT_EQ(link->state(), vk::tcp_closed);
    EXPECT_EQ(link->send(identity_request.data(), identity_request.size()), -1);
}

TEST_F(link_fixture, opens_nothing_for_demo_and_a_missing_serial_port) {
    EXPECT_EQ(open(vk::link_demo), nullptr);
    EXPECT_EQ(open(vk::link_none), nullptr);
    vk::link_config config;
    config.link_type = vk::link_serial;
    config.serial_port = "/dev/vkm50-no-such-port";
    // Capturing starts before the call because the message is printed while the port is being
    // opened.
    testing::internal::CaptureStdout();
    EXPECT_EQ(vk::link_open(config, dumps, clock, {}), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "open serial port '/dev/vkm50-no-such-port' fail\r\n");
    EXPECT_NE(dynamic_cast<vk::udp_link*>(open(vk::link_udp).get()), nullptr);
}

// A pseudo-terminal stands in for the serial device.
TEST_F(link_fixture, serial_line_carries_bytes_both_ways) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    // Without this, a read with nothing to deliver would block the event loop that the link needs
    // to send its bytes.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    vk::link_config config;
    config.link_type = vk::link_serial;
    config.serial_port = name;
    testing::internal::CaptureStdout();
    auto port = vk::link_open(config, dumps, clock, [this] { ++wakes; });
    const std::string opened = testing::internal::GetCapturedStdout();
    ASSERT_NE(port, nullptr) << opened;
    EXPECT_EQ(opened, "open serial port '" + std::string(name) + "' success!\r\n");

    ASSERT_EQ(::write(master, identity_request.data(), identity_request.size()), 6);
    auto* serial = static_cast<vk::serial_link*>(port.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return serial->queued() == 6; }, wait_ms));
    EXPECT_EQ(drain(*port, *frames), identity_request);

    ASSERT_EQ(port->send(identity_request.data(), identity_request.size()), 6);
    bytes got(6);
    size_t have = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The bytes may come in several pieces, so each read continues at the count reached; a
            // read that finds nothing returns -1 and leaves the count alone.
            const ssize_t n = ::read(master, got.data() + have, got.size() - have);
            if (n > 0) have += static_cast<size_t>(n);
            return have == got.size();
        },
        wait_ms));
    EXPECT_EQ(got, identity_request);
    port->close();
    // A closed serial port answers 0 here, where the closed UDP and TCP links answer -1.
    EXPECT_EQ(port->send(identity_request.data(), identity_request.size()), 0);
    ::close(slave);
    ::close(master);
}

} // namespace
