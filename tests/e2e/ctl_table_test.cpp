// Parameter reads and writes through vkm50ctl against the simulator: the full
// read, writes that land or are refused, and changes the mixer pushes.
#include <gtest/gtest.h>

#include "ctl_harness.h"
#include "model/param_desc.h"

namespace vk::test {
namespace {

TEST(ctl_table, dump_reads_the_whole_table_as_the_simulator_holds_it) {
    sim_process sim({"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    // Values away from the factory defaults, so the read has to bring them.
    ASSERT_EQ(sim.command("poke 0 9 72 1234 100 7 2617 65535 2618 42"), "ok");

    const ctl_result r = run_ctl(udp_args(sim) << "dump");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.out.size(), static_cast<size_t>(param_count) + 1);
    EXPECT_EQ(r.out.back(), "read finished!");
    const auto pairs = id_values(r.out);
    ASSERT_EQ(pairs.size(), static_cast<size_t>(param_count));
    std::vector<uint16_t> table(param_count);
    for (int id = 0; id < param_count; ++id) {
        ASSERT_EQ(pairs[id].first, id);
        table[id] = static_cast<uint16_t>(pairs[id].second);
    }
    EXPECT_EQ(table[72], 1234);
    EXPECT_EQ(table[2617], 65535);
    EXPECT_EQ(sim.command("crc"), "ok crc=" + std::to_string(sim_table_checksum(table)));
}

struct write_case {
    const char* name;
    const char* sim_setup; // control command before the write
    int exit_code;
    const char* landed; // the simulator's answer to "get 72" afterwards
};

void PrintTo(const write_case& c, std::ostream* os) {
    *os << c.name;
}

class ctl_write : public ::testing::TestWithParam<write_case> {};

TEST_P(ctl_write, set_exits_by_whether_the_mixer_acknowledged) {
    const write_case& c = GetParam();
    sim_process sim({"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    ASSERT_EQ(sim.command(c.sim_setup).substr(0, 2), "ok");

    const ctl_result r = run_ctl(udp_args(sim) << "set"
                                               << "72=321"
                                               << "0x49=0x1F");
    EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
    EXPECT_EQ(sim.command("get 72"), c.landed);
    if (c.exit_code != 0) {
        EXPECT_NE(r.err.find("72 (the mixer keeps 0)"), std::string::npos) << r.err;
    }
}

// A locked mixer acknowledges writes with the values it keeps.
INSTANTIATE_TEST_SUITE_P(cases, ctl_write,
                         ::testing::Values(write_case{"taken", "poke 72 0", 0, "ok 72 321"},
                                           write_case{"locked", "lock on", 1, "ok 72 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ctl_table, get_prints_the_mixers_values_in_the_order_asked) {
    sim_process sim({"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    ASSERT_EQ(sim.command("poke 73 31 2000 2000"), "ok");
    const ctl_result r = run_ctl(udp_args(sim) << "get"
                                               << "2000"
                                               << "73");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, (std::vector<std::string>{"2000,2000", "73,31"}));
}

TEST(ctl_table, watch_prints_pushed_changes_and_echoes_them) {
    sim_process sim({"--quiet-media"});
    ASSERT_TRUE(sim.ready());
    ctl_process watch(udp_args(sim) << "watch");
    // The simulator pushes only to clients it has heard from.
    const auto heard = [](const std::string& a) { return a != "ok 0"; };
    ASSERT_TRUE(heard(poll_sim(sim, "clients", heard)));

    ASSERT_EQ(sim.command("set 72 555 80 3"), "ok");
    EXPECT_TRUE(watch.wait_for_line("72,555"));
    EXPECT_TRUE(watch.wait_for_line("80,3"));
    // Every push was echoed: none is left waiting for its echo.
    const auto echoed = [](const std::string& a) {
        return a.find("pending_pushes=0") != std::string::npos &&
               a.find("push_echoes=0") == std::string::npos;
    };
    const std::string stats = poll_sim(sim, "stats", echoed);
    EXPECT_TRUE(echoed(stats)) << stats;

    const ctl_result r = watch.stop();
    EXPECT_EQ(r.exit_code, 0);
}

} // namespace
} // namespace vk::test
