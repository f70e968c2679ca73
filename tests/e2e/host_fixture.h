// The engine host in the test process over UDP to a simulator on loopback,
// and a wait that runs the event loop (and so the engine) until a condition
// holds.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "host/engine_host.h"
#include "sim_harness.h"

namespace vk::test {

// Runs the event loop (and so the engine) until `done` holds; false on time-out.
inline bool run_until(const std::function<bool()>& done, int timeout_ms) {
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

// Counts the engine's "read finished!".
struct read_watch {
    int reads_finished = 0;
};

struct host_fixture {
    engine_observer shown_page;
    engine_host host{shown_page};
    read_watch observer;
    scoped_connection read_done =
        host.engine().events().read_finished.connect([this] { ++observer.reads_finished; });

    explicit host_fixture(const sim_process& sim, bool supervise = false) {
        host.model_setup();
        link_config config;
        config.link_type = link_udp;
        link_endpoints endpoints;
        endpoints.udp_port = sim.udp_port();
        host.open_link(config, endpoints);
        host.link().set_peer(0x7F000001); // 127.0.0.1
        host.start(supervise);
    }

    // The simulator's table checksum over this table.
    uint16_t checksum() {
        std::vector<uint16_t> values(param_count);
        for (uint16_t id = 0; id < param_count; ++id)
            values[id] = host.table().param_get(id);
        return sim_table_checksum(values);
    }
};

} // namespace vk::test
