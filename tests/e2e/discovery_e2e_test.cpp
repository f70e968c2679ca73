// Discovery and the datacenter probe against simulated mixers on loopback
// addresses: what a scan lists, and what the probes accept.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <string>

#include "link/datacenter_probe.h"
#include "link/device_scan.h"
#include "sim_harness.h"

namespace vk::test {
namespace {

// Each simulator listens on its own loopback address, on a free port.
QStringList mixer_at(const char* address, QStringList args = {}) {
    return QStringList{"--address", address, "--quiet-media", "--meters", "0"} + args;
}

std::string target_of(const char* address, const sim_process& sim) {
    return std::string(address) + ":" + std::to_string(sim.udp_port());
}

// One scan run to its end in an event loop.
std::vector<discovered_device> scan(const std::vector<std::string>& targets) {
    device_scan scanner;
    std::vector<discovered_device> found;
    QEventLoop loop;
    bool done = false;
    EXPECT_TRUE(scanner.start(targets, [&](const std::vector<discovered_device>& devices) {
        found = devices;
        done = true;
        loop.quit();
    }));
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done) loop.exec();
    EXPECT_TRUE(done);
    EXPECT_FALSE(scanner.running());
    // Entries come in the order the replies arrived.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.ipv4 < b.ipv4; });
    return found;
}

std::vector<std::string> listing(const std::vector<discovered_device>& devices) {
    std::vector<std::string> out;
    for (const discovered_device& d : devices)
        out.push_back(ipv4_text(d.ipv4) + " " + d.name);
    return out;
}

TEST(discovery, targets_with_ports_reach_mixers_anywhere_and_keep_the_port_asked) {
    sim_process left(mixer_at("127.0.0.2", {"--name", "Stage Left"}));
    sim_process plain(mixer_at("127.0.0.3", {"--name", "unnamed"}));
    sim_process revision(mixer_at("127.0.0.4", {"--name", "R", "--revision", "0x25"}));
    ASSERT_TRUE(left.ready() && plain.ready() && revision.ready());
    const std::vector<discovered_device> found =
        scan({target_of("127.0.0.2", left), target_of("127.0.0.4", revision),
              target_of("127.0.0.3", plain), target_of("127.0.0.2", left)});
    EXPECT_EQ(listing(found),
              (std::vector<std::string>{"127.0.0.2 Stage Left", "127.0.0.3 unnamed"}));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].port, left.udp_port());
    EXPECT_EQ(found[1].port, plain.udp_port());
}

// A mixer's identity reply sent from `from` to whoever asked in `request`.
void reply_from(QUdpSocket& from, const QNetworkDatagram& request, const char* name) {
    // Product code E002, revision 26, the name from byte 8.
    const std::string text = std::string("\x00\xE0\x02\x26\x00", 5) + name;
    const bytes reply = frame(0, bytes(text.begin(), text.end()));
    from.writeDatagram(reinterpret_cast<const char*>(reply.data()),
                       static_cast<qint64>(reply.size()), request.senderAddress(),
                       static_cast<quint16>(request.senderPort()));
}

// The asked address answers, and so does one the scan never asked: only the
// asked one is listed.
TEST(discovery, a_reply_from_an_address_not_asked_is_left_out) {
    QUdpSocket asked, stranger;
    ASSERT_TRUE(asked.bind(QHostAddress("127.0.0.6"), 0) &&
                stranger.bind(QHostAddress("127.0.0.7"), 0));
    QObject::connect(&asked, &QUdpSocket::readyRead, [&] {
        while (asked.hasPendingDatagrams()) {
            const QNetworkDatagram request = asked.receiveDatagram();
            reply_from(stranger, request, "ROGUE");
            reply_from(asked, request, "ASKED");
        }
    });
    EXPECT_EQ(listing(scan({"127.0.0.6:" + std::to_string(asked.localPort())})),
              std::vector<std::string>{"127.0.0.6 ASKED"});
}

TEST(discovery, nothing_answering_gives_an_empty_list) {
    EXPECT_TRUE(scan({"127.0.0.2:9"}).empty()); // discard: nothing listens
    EXPECT_TRUE(scan({}).empty());
}

// The probe comes from port 1080 of this process's own loopback address, as
// the program's does from 127.0.0.1.
probe_endpoints probe_to(const sim_process& sim) {
    probe_endpoints e;
    e.local = own_loopback_address();
    e.target_port = sim.udp_port();
    return e;
}

TEST(datacenter_search, is_true_only_when_the_datacenter_answers) {
    sim_process datacenter(mixer_at("127.0.0.1", {"--probe-reply"}));
    sim_process mixer(mixer_at("127.0.0.1"));
    ASSERT_TRUE(datacenter.ready() && mixer.ready());
    EXPECT_TRUE(probe_datacenter(probe_to(datacenter)));
    EXPECT_FALSE(probe_datacenter(probe_to(mixer))); // a mixer ignores the probe: three misses
}

TEST(datacenter_search, wait_returns_after_three_replies) {
    sim_process datacenter(mixer_at("127.0.0.1", {"--probe-reply"}));
    ASSERT_TRUE(datacenter.ready());
    EXPECT_TRUE(wait_for_datacenter(probe_to(datacenter)));
}

TEST(datacenter_search, both_fail_when_the_probe_port_is_taken) {
    probe_endpoints e;
    e.local = own_loopback_address();
    e.target_port = 9;
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(e.local, e.local_port));
    EXPECT_FALSE(probe_datacenter(e));
    EXPECT_FALSE(wait_for_datacenter(e));
}

} // namespace
} // namespace vk::test
