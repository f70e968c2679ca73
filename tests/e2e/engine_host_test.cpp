// The engine host in this process against the simulator: the table converges
// to the mixer's after a stretch of loss, duplication, reordering and
// corruption, and a foreign identity silences the link.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

#include "ctl_harness.h"
#include "host/engine_host.h"

namespace vk::test {
namespace {

// Runs the event loop (and so the engine) until `done` holds; false on time-out.
bool run_until(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // the engine may sleep: the wait still looks at the clock
    tick.start(20);
    while (!done()) {
        if (clock.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

uint64_t stat(sim_process& sim, const std::string& key) {
    const std::string s = sim.command("stats");
    const size_t at = s.find(key + "=");
    return at == std::string::npos ? ~0ull : std::stoull(s.substr(at + key.size() + 1));
}

// Tells when the engine reports "read finished!".
class read_watch : public engine_observer {
public:
    void loading_overlay_close() override { ++reads_finished; }
    int reads_finished = 0;
};

struct host_fixture {
    read_watch observer;
    engine_host host{observer};

    explicit host_fixture(const sim_process& sim) {
        host.model_setup();
        link_config config;
        config.link_type = link_udp;
        link_endpoints endpoints;
        endpoints.udp_port = sim.udp_port();
        host.open_link(config, endpoints);
        host.link().set_peer(0x7F000001); // 127.0.0.1
        host.start(false);
    }

    // The simulator's table checksum over this table.
    uint16_t checksum() {
        std::vector<uint16_t> values(param_count);
        for (uint16_t id = 0; id < param_count; ++id)
            values[id] = host.table().param_get(id);
        return sim_table_checksum(values);
    }
};

TEST(engine_host, the_table_converges_to_the_mixers_once_the_faults_stop) {
    sim_process sim({"--quiet-media", "--loss", "0.3", "--dup", "0.3", "--reorder", "0.3",
                     "--corrupt", "0.3", "--seed", "7", "--script", "72:15"});
    ASSERT_TRUE(sim.ready());
    host_fixture f(sim);
    protocol_engine& engine = f.host.engine();
    param_table& table = f.host.table();

    // Under faults: a full read, local writes and the mixer's own pushes.
    engine.param_request_all();
    for (uint16_t id = 100; id < 110; ++id)
        table.param_set(id, static_cast<uint16_t>(id * 3));
    EXPECT_TRUE(run_until([&] { return !table.read_set().pending(); }, 15000));
    EXPECT_TRUE(run_until([&] { return !table.write_set().pending(); }, 5000));

    ASSERT_EQ(sim.command("script off"), "ok");
    ASSERT_EQ(sim.command("faults off").substr(0, 2), "ok");
    // Pushes made under faults are sent again until echoed; let them settle.
    EXPECT_TRUE(run_until([&] { return stat(sim, "pending_pushes") == 0; }, 5000));

    const int finished = f.observer.reads_finished;
    engine.param_request_all();
    ASSERT_TRUE(run_until([&] { return f.observer.reads_finished > finished; }, 10000));
    EXPECT_EQ(sim.command("crc"), "ok crc=" + std::to_string(f.checksum()));
    EXPECT_EQ(sim.command("get 72"), "ok 72 " + std::to_string(table.param_get(72)));
    EXPECT_EQ(sim.command("get 105"), "ok 105 315");
}

TEST(engine_host, a_foreign_identity_blocks_the_link_for_good) {
    sim_process sim({"--quiet-media", "--product", "0xE003"});
    ASSERT_TRUE(sim.ready());
    host_fixture f(sim);
    f.host.engine().identity_request();
    ASSERT_TRUE(run_until([&] { return f.host.state().link_blocked; }, 3000));
    EXPECT_EQ(f.host.state().link_type, link_none);

    const uint64_t heard = stat(sim, "frames_in");
    f.host.engine().param_request_all();
    f.host.engine().identity_request();
    int steps = 0;
    run_until([&] { return ++steps > 20; }, 3000);
    EXPECT_EQ(stat(sim, "frames_in"), heard);
}

} // namespace
} // namespace vk::test
