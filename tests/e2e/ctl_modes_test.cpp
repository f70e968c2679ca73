// Stored modes and names through vkm50ctl against the simulator.
#include <gtest/gtest.h>

#include <algorithm>

#include "ctl_harness.h"

namespace vk::test {
namespace {

// Each test starts a simulator of its own, runs vkm50ctl as a separate program against it, and
// checks two sides: what the program printed and returned, and what the simulator then holds. The
// simulator's control commands set up a state before the run and read it back after, so a success
// message alone does not pass a test. has_line looks for a whole output line at any position. The
// fixture serves the mode and name tests; the kv cases start their own simulator with a known name
// and password.
bool has_line(const ctl_result& r, const std::string& line) {
    return std::find(r.out.begin(), r.out.end(), line) != r.out.end();
}

struct ctl_modes : ::testing::Test {
    sim_process sim{{"--quiet-media"}};
    void SetUp() override { ASSERT_TRUE(sim.ready()); }
    // The connection arguments go in front of the command, so a test writes only the command
    // itself.
    ctl_result ctl(QStringList args) { return run_ctl(udp_args(sim) + args); }
};

TEST_F(ctl_modes, save_stores_the_table_and_recall_brings_it_back) {
    // The table starts at a known value, so the 700 read back from mode 6 can only come from this
    // save.
    ASSERT_EQ(sim.command("poke 72 700"), "ok");
    const ctl_result saved = ctl({"save", "6"});
    ASSERT_EQ(saved.exit_code, 0) << saved.err;
    EXPECT_TRUE(has_line(saved, "save mode success!"));
    EXPECT_EQ(sim.command("mode 6 72"), "ok 72 700");

    // Overwriting 72 with 1 makes the recall prove itself: without it, the table would still hold
    // 700 and the last check would pass even if nothing was recalled.
    ASSERT_EQ(sim.command("poke 72 1"), "ok");
    const ctl_result recalled = ctl({"recall", "6"});
    ASSERT_EQ(recalled.exit_code, 0) << recalled.err;
    EXPECT_TRUE(has_line(recalled, "call mode 6 success!"));
    EXPECT_EQ(sim.command("mode"), "ok mode 6");
    EXPECT_EQ(sim.command("get 72"), "ok 72 700");
}

TEST_F(ctl_modes, names_are_read_from_and_written_to_the_mixer) {
    ASSERT_EQ(sim.command("modename 2 Choir"), "ok name=Choir");
    ASSERT_EQ(sim.command("chname 5 Kick In"), "ok name=Kick In");
    const ctl_result read = ctl({"names"});
    ASSERT_EQ(read.exit_code, 0) << read.err;
    // The total is checked too: 80 lines, so a missing or extra name fails even when the two
    // renamed ones are there.
    EXPECT_EQ(read.out.size(), 16u + 64u);
    EXPECT_TRUE(has_line(read, "mode,2,Choir"));
    EXPECT_TRUE(has_line(read, "channel,5,Kick In"));

    // The other direction: the program writes and the simulator is asked. Each name holds a space
    // and travels as a single argument.
    EXPECT_EQ(ctl({"name", "mode", "7", "Late Show"}).exit_code, 0);
    EXPECT_EQ(sim.command("modename 7"), "ok name=Late Show");
    EXPECT_EQ(ctl({"name", "channel", "63", "Bass DI"}).exit_code, 0);
    EXPECT_EQ(sim.command("chname 63"), "ok name=Bass DI");
}

struct kv_case {
    const char* name;
    const char* text;
    int exit_code;
    // Compared as a whole, so order counts and an empty list means nothing may be printed.
    std::vector<std::string> out;
    const char* check;    // control command afterwards
    const char* expected; // its answer
};

// googletest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const kv_case& c, std::ostream* os) {
    *os << c.name;
}

class ctl_kv : public ::testing::TestWithParam<kv_case> {};

TEST_P(ctl_kv, queries_print_answers_and_commands_their_results) {
    const kv_case& c = GetParam();
    // A new simulator for each case keeps a rename or a changed password from reaching the next
    // one.
    sim_process sim({"--quiet-media", "--name", "Stage Left", "--password", "secret"});
    ASSERT_TRUE(sim.ready());
    const ctl_result r = run_ctl(udp_args(sim) << "kv" << c.text);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(r.out, c.out);
    // A refused command must leave the old value in place: after the wrong password "guess", the
    // answer is still "ok password=secret".
    EXPECT_EQ(sim.command(c.check), c.expected);
}

// In these texts \\n is a backslash and the letter n, which the program takes as the break between
// settings, while \r is a real carriage return. The lambda turns each name into part of the test
// name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(cases, ctl_kv,
                         ::testing::Values(kv_case{"query",
                                                   "DEVNAME=\\nAP_SSID=",
                                                   0,
                                                   {"DEVNAME=Stage Left", "AP_SSID=VK-M50"},
                                                   "kv DEVNAME",
                                                   "ok DEVNAME=Stage Left"},
                                           kv_case{"rename",
                                                   "DEVNAME=Front of House",
                                                   0,
                                                   {"DEVNAME=Front of House", "RESULT=OK"},
                                                   "kv DEVNAME",
                                                   "ok DEVNAME=Front of House"},
                                           kv_case{"password_refused",
                                                   "CMD=CHGPWD\\nPWD=guess\\nNEWPWD=better",
                                                   1,
                                                   {"CMD=CHGPWD", "RESULT=ERR"},
                                                   "password",
                                                   "ok password=secret"},
                                           kv_case{"password_changed",
                                                   "CMD=CHGPWD\\nPWD=secret\\nNEWPWD=better",
                                                   0,
                                                   {"CMD=CHGPWD", "RESULT=OK"},
                                                   "password",
                                                   "ok password=better"},
                                           // A carriage return inside a value could start
                                           // a setting of its own: nothing is sent.
                                           kv_case{"carriage_return_refused",
                                                   "DEVNAME=Front\rETH_DHCP=off",
                                                   2,
                                                   {},
                                                   "kv DEVNAME",
                                                   "ok DEVNAME=Stage Left"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vk::test
