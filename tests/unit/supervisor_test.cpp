/*
 * Checks the supervisor's tick: which polls it sends under which flags, and how its watchdog
 * reacts when heartbeats start, stop and resume. State goes in and out through app_state, time is
 * passed in as a number, and the actions taken reach recording_hooks, whose ordered list the tests
 * compare. The separate entry point for the full read is tested last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/supervisor.h"

namespace {

// Records every hook call as a short text, in order.
class recording_hooks : public vk::supervisor_hooks {
public:
    bool list_shown = false;
    std::vector<std::string> calls;

    // The one hook that answers a question; it is not recorded, so asking leaves no trace in
    // calls.
    bool device_list_shown() override { return list_shown; }
    void request_id(uint16_t id) override { calls.push_back("id " + std::to_string(id)); }
    void request_range(uint16_t a, uint16_t b) override {
        calls.push_back("range " + std::to_string(a) + "-" + std::to_string(b));
    }
    void show_loading_overlay() override { calls.push_back("overlay"); }
    void set_link_online(bool on) override { calls.push_back(on ? "online" : "offline"); }
    void send_identity_request() override { calls.push_back("identity"); }
    void schedule_full_read(uint32_t ms) override {
        calls.push_back("later " + std::to_string(ms));
    }
    void close_transport() override { calls.push_back("close"); }
    void request_full_read() override { calls.push_back("full read"); }
};

using calls_t = std::vector<std::string>;

TEST(supervisor, polls_according_to_the_flags) {
    struct poll_case {
        bool blocked, datacenter, poll, list_shown;
        calls_t expected;
    };
    // The two polls are gated separately: a blocked link or a local datacenter stops id 1 only, a
    // shown device list stops the range only, and poll_enabled off stops both.
    const poll_case cases[] = {
        {false, false, true, false, {"id 1", "range 2281-2292"}},
        {false, false, true, true, {"id 1"}},
        {true, false, true, false, {"range 2281-2292"}},
        {false, true, true, false, {"range 2281-2292"}},
        {false, false, false, false, {}},
    };
    for (const auto& c : cases) {
        vk::app_state state;
        state.link_blocked = c.blocked;
        state.local_datacenter = c.datacenter;
        state.poll_enabled = c.poll;
        recording_hooks hooks;
        hooks.list_shown = c.list_shown;
        vk::supervisor_tick(state, 1000, hooks);
        EXPECT_EQ(hooks.calls, c.expected);
    }
}

class watchdog : public ::testing::Test {
protected:
    vk::app_state state;
    recording_hooks hooks;

    void SetUp() override {
        state.poll_enabled = false; // only the watchdog speaks
    }
    calls_t tick(uint32_t now) {
        hooks.calls.clear();
        vk::supervisor_tick(state, now, hooks);
        return hooks.calls;
    }
    // Sets what an arriving heartbeat would change and leaves was_connected alone, because the
    // tick sets that itself once it has handled the new connection.
    void heartbeat(uint32_t now) {
        state.connected = true;
        state.last_heartbeat_ms = now;
    }
};

TEST_F(watchdog, new_connection_then_loss_then_reconnection) {
    EXPECT_EQ(tick(1000), calls_t{});
    heartbeat(1500);
    EXPECT_EQ(tick(2000), (calls_t{"overlay", "online", "identity", "later 1000"}));
    EXPECT_TRUE(state.was_connected);
    // Still fresh: nothing more happens.
    EXPECT_EQ(tick(6599), calls_t{});
    // 5100 ms without a heartbeat: lost.
    EXPECT_EQ(tick(6600), calls_t{"offline"});
    EXPECT_FALSE(state.connected);
    EXPECT_FALSE(state.was_connected);
    // The loss cleared both flags, so it is reported once and not again on each later tick.
    EXPECT_EQ(tick(7600), calls_t{});
    // Heartbeats resume: a new connection with a new identity request.
    heartbeat(8000);
    EXPECT_EQ(tick(8600), (calls_t{"overlay", "online", "identity", "later 1000"}));
}

TEST_F(watchdog, loss_closes_only_tcp_and_demo_links) {
    for (int type : {vk::link_serial, vk::link_udp, vk::link_tcp, vk::link_demo}) {
        state = vk::app_state{};
        state.poll_enabled = false;
        state.link_type = type;
        heartbeat(0);
        tick(10);
        const bool closes = type == vk::link_tcp || type == vk::link_demo;
        EXPECT_EQ(tick(5200), closes ? (calls_t{"offline", "close"}) : calls_t{"offline"})
            << "link type " << type;
    }
}

TEST_F(watchdog, tick_count_wrap_keeps_the_link) {
    heartbeat(0xFFFFFF00u);
    tick(0xFFFFFF10u);
    // The unsigned difference 0xF00 - 0xFFFFFF00 is 0x1000; comparing the raw times instead would
    // place the heartbeat far in the future.
    EXPECT_EQ(tick(0x00000F00u), calls_t{}); // 4096 ms later, across the wrap
    EXPECT_TRUE(state.connected);
}

TEST(supervisor_full_read, blocked_link_reads_only_once) {
    vk::app_state state;
    recording_hooks hooks;
    vk::supervisor_full_read(state, hooks);
    EXPECT_TRUE(state.full_read_done);
    // A read has been done by now, so the blocked link lets no second one through; once unblocked,
    // reads are passed on again although full_read_done is set.
    state.link_blocked = true;
    vk::supervisor_full_read(state, hooks);
    EXPECT_EQ(hooks.calls, calls_t{"full read"});
    state.link_blocked = false;
    vk::supervisor_full_read(state, hooks);
    EXPECT_EQ(hooks.calls, (calls_t{"full read", "full read"}));
}

} // namespace
