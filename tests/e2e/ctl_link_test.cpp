// vkm50ctl's links and their failures against the simulator: the device scan,
// a foreign identity, TCP to the datacenter across a restart of the service,
// the serial line, and command lines that never reach the network.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <unistd.h>

#include "ctl_harness.h"

namespace vk::test {
namespace {

// Loopback addresses of this test process, so parallel tests do not meet.
QString own_address(int n) {
    const unsigned pid = static_cast<unsigned>(::getpid());
    return QString("127.%1.%2.%3").arg(1 + pid % 250).arg((pid >> 8) & 0xFF).arg(n);
}

// Serves as the accept function of poll_sim: polling goes on while the simulator answers "ok 0" to
// "clients" and stops at any other answer.
bool heard_from(const std::string& answer) {
    return answer != "ok 0";
}

// Runs three simulators on different loopback addresses but one port, since the scan takes a
// single port for all its targets. The first picks the port and the others are told to use it, so
// the first must be ready before they start.
TEST(ctl_link, discover_lists_each_mixer_that_answers_once) {
    sim_process plain({"--quiet-media", "--address", own_address(1), "--name", "unnamed"});
    ASSERT_TRUE(plain.ready());
    const QString port = QString::number(plain.udp_port());
    sim_process named(
        {"--quiet-media", "--address", own_address(2), "--port", port, "--name", "Stage Left"});
    // Differs from the others in its product code and must be missing from the list.
    sim_process foreign(
        {"--quiet-media", "--address", own_address(3), "--port", port, "--product", "0xE003"});
    ASSERT_TRUE(named.ready());
    ASSERT_TRUE(foreign.ready());

    // Address 1 appears twice to show that a mixer is listed once; address 4 has no simulator, and
    // its silence must not fail the scan.
    const QString targets = QStringList({own_address(1), own_address(2), own_address(3),
                                         own_address(1), own_address(4)})
                                .join(',');
    ctl_result r = run_ctl({"--port", port, "discover"}, {"VKM50_DISCOVERY=" + targets});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Answers can arrive in any order, so they are sorted before the comparison.
    std::sort(r.out.begin(), r.out.end());
    // The simulator started with the name "unnamed" is expected under "VK-M50", the other under
    // its own name.
    EXPECT_EQ(r.out, (std::vector<std::string>{own_address(1).toStdString() + " VK-M50",
                                               own_address(2).toStdString() + " Stage Left"}));

    const ctl_result none =
        run_ctl({"--port", port, "discover"}, {"VKM50_DISCOVERY=" + own_address(4)});
    // A scan that finds nothing has its own exit code, 3, apart from 4 for a link error and 2 for
    // a bad command line.
    EXPECT_EQ(none.exit_code, 3);
    EXPECT_TRUE(none.out.empty());
}

// One identity the tool must refuse, and the text its error must contain. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores and must be unique in the
// list.
struct identity_case {
    const char* name;
    const char* product;
    const char* revision;
    const char* message;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const identity_case& c, std::ostream* os) {
    *os << c.name;
}

class ctl_identity : public ::testing::TestWithParam<identity_case> {};

TEST_P(ctl_identity, a_foreign_identity_ends_the_run_as_a_link_error) {
    const identity_case& c = GetParam();
    sim_process sim({"--quiet-media", "--product", c.product, "--revision", c.revision});
    ASSERT_TRUE(sim.ready());
    // The read is an ordinary one, so the identity alone can be what makes it fail; the empty
    // output checked below shows that no value was printed before the refusal.
    const ctl_result r = run_ctl(udp_args(sim) << "get"
                                               << "72");
    EXPECT_EQ(r.exit_code, 4);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

// Each case changes one of the two numbers and keeps the other, which shows that the product and
// the revision are both checked.
INSTANTIATE_TEST_SUITE_P(cases, ctl_identity,
                         ::testing::Values(identity_case{"other_product", "0xE003", "0x26",
                                                         "(product 0xE003, revision 0x26)"},
                                           identity_case{"other_revision", "0xE002", "0x25",
                                                         "(product 0xE002, revision 0x25)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps one watch running while the simulator behind it is stopped and replaced, and checks that
// changes reach it before and after.
TEST(ctl_link, tcp_to_the_datacenter_comes_back_after_the_service_restarts) {
    auto sim = std::make_unique<sim_process>(QStringList{"--quiet-media", "--datacenter"});
    ASSERT_TRUE(sim->ready());
    const QString tcp_port = QString::number(sim->tcp_port());
    ctl_process watch({"--link", "tcp", "--port", tcp_port, "watch"});
    // The watch connects in its own time. Waiting until the simulator reports a client keeps the
    // change below from being made before anyone listens.
    ASSERT_TRUE(heard_from(poll_sim(*sim, "clients", heard_from)));
    ASSERT_EQ(sim->command("set 72 11"), "ok");
    ASSERT_TRUE(watch.wait_for_line("72,11"));

    // The old simulator has to go first: assigning the new one directly would construct it while
    // the old one still held the port.
    sim.reset();
    // The watch keeps the port it was started with, so the new service must take the same one.
    sim = std::make_unique<sim_process>(
        QStringList{"--quiet-media", "--datacenter", "--tcp-port", tcp_port});
    ASSERT_TRUE(sim->ready());
    // The link tries again 5 s after the loss.
    ASSERT_TRUE(heard_from(poll_sim(*sim, "clients", heard_from, 8000)));
    // The value has to differ from the first, because wait_for_line also searches old lines and a
    // second "72,11" would match at once.
    ASSERT_EQ(sim->command("set 72 22"), "ok");
    EXPECT_TRUE(watch.wait_for_line("72,22"));
    // Being asked to stop is the normal end of a watch, hence exit code 0.
    EXPECT_EQ(watch.stop().exit_code, 0);
}

TEST(ctl_link, tcp_to_a_port_without_service_is_refused) {
    sim_process sim({"--quiet-media", "--datacenter"});
    ASSERT_TRUE(sim.ready());
    // The port comes from a simulator that is then told to quit, which gives a number that was
    // just in use and has no service behind it any more.
    const QString tcp_port = QString::number(sim.tcp_port());
    ASSERT_EQ(sim.command("quit"), "ok");
    const ctl_result r = run_ctl({"--link", "tcp", "--port", tcp_port, "get", "72"});
    EXPECT_EQ(r.exit_code, 4);
    EXPECT_NE(r.err.find("refused"), std::string::npos) << r.err;
}

// Checks the two directions separately: the write is confirmed by asking the simulator itself, and
// the read is made by a second run that opens the line anew.
TEST(ctl_link, the_serial_line_carries_writes_and_reads) {
    sim_process sim({"--quiet-media", "--serial"});
    ASSERT_TRUE(sim.ready());
    ASSERT_FALSE(sim.serial_path().isEmpty());
    const QStringList serial = {"--serial", sim.serial_path()};
    const ctl_result set = run_ctl(serial + QStringList{"set", "72=77"});
    ASSERT_EQ(set.exit_code, 0) << set.err;
    EXPECT_EQ(sim.command("get 72"), "ok 72 77");
    const ctl_result get = run_ctl(serial + QStringList{"get", "72"});
    ASSERT_EQ(get.exit_code, 0) << get.err;
    // Only the last output line is compared.
    EXPECT_EQ(get.out.back(), "72,77");
}

// A command line and a part of the error text it must produce.
struct usage_case {
    QStringList args;
    const char* message;
};

void PrintTo(const usage_case& c, std::ostream* os) {
    *os << c.args.join(' ').toStdString();
}

// GetParam hands each test one command line; run_ctl is given no link settings, so the arguments
// stand alone.
class ctl_usage : public ::testing::TestWithParam<usage_case> {};

// Nothing is opened for a bad command line: no simulator is needed.
TEST_P(ctl_usage, a_bad_command_line_exits_with_2_and_says_why) {
    const usage_case& c = GetParam();
    const ctl_result r = run_ctl(c.args);
    EXPECT_EQ(r.exit_code, 2);
    // The explanation belongs on the error output, and standard output must stay empty for scripts
    // that read it.
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

// Several cases sit just past a limit: 65536 is one more than 16 bits can hold, and the name has
// 32 bytes where 31 are allowed. The temporary string behind c_str() lives until the QStringList
// has copied it. No name generator is given, so GoogleTest numbers these cases by position, and
// inserting one shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(
    cases, ctl_usage,
    ::testing::Values(usage_case{{}, "no command given"},
                      usage_case{{"frobnicate"}, "unknown command 'frobnicate'"},
                      usage_case{{"--speed", "9", "dump"}, "unknown option '--speed'"},
                      usage_case{{"--link", "demo", "dump"}, "bad or missing value for --link"},
                      usage_case{{"--port", "0", "dump"}, "bad or missing value for --port"},
                      usage_case{{"--timeout", "-5", "dump"}, "bad or missing value for --timeout"},
                      usage_case{{"--peer", "mixer.local", "dump"}, "bad peer address"},
                      usage_case{{"get"}, "usage: get ID..."},
                      usage_case{{"get", "2619"}, "bad parameter id '2619'"},
                      usage_case{{"set", "72"}, "expected ID=VALUE"},
                      usage_case{{"set", "72=65536"}, "bad value in '72=65536'"},
                      usage_case{{"recall", "17"}, "bad mode number '17'"},
                      usage_case{{"dump", "now"}, "dump takes no arguments"},
                      usage_case{{"name", "mode", "1", std::string(32, 'x').c_str()},
                                 "name longer than 31 bytes"},
                      usage_case{{"kv", "DEVNAME"}, "not a KEY=VALUE line"},
                      usage_case{{"scene", "export", "3"}, "usage: scene export N FILE"},
                      usage_case{{"media", "play"}, "usage: media ls"}));

} // namespace
} // namespace vk::test
