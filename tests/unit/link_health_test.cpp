#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_rig.h"
#include "model/frame_command.h"
#include "model/health_log.h"
#include "model/link_health.h"
#include "model/param_vocab.h"
#include "model/rx_frame.h"

namespace {

using vk_test::bytes;
using vk_test::pairs_frame;

class recording_sink : public vk::health_sink {
public:
    std::vector<std::string> lines;
    void on_health_event(const vk::health_event& e) override {
        lines.push_back(vk::health_event_text(e, vk::english_text));
    }
};

bytes read_request(std::vector<uint16_t> ids) {
    bytes payload;
    for (uint16_t id : ids)
        vk_test::put16(payload, id);
    return vk_test::frame(vk::cmd_values, payload);
}

void send(vk::link_health& h, const bytes& f) {
    h.frame_sent(f.data(), f.size());
}
void receive(vk::link_health& h, const bytes& f) {
    h.frame_received(vk::rx_frame(f.data(), f.size()));
}

// Round trips run from a request to the answer carrying its first id; a
// request sent twice is not measured, and samples leave after a minute.
TEST(link_health, measures_round_trips_of_answered_requests) {
    vk::manual_clock clock(5000);
    vk::link_health h(clock);
    const std::vector<uint32_t> delays_ms = {4, 2, 9};
    for (size_t i = 0; i < delays_ms.size(); ++i) {
        const uint16_t id = static_cast<uint16_t>(100 + i);
        send(h, read_request({id, 200}));
        clock.advance(delays_ms[i]);
        receive(h, pairs_frame(vk::cmd_values, {{id, 1}, {200, 2}}));
    }
    // Sent again before the answer: either copy may have been answered.
    send(h, read_request({300}));
    clock.advance(50);
    send(h, read_request({300}));
    clock.advance(1);
    receive(h, pairs_frame(vk::cmd_values, {{300, 0}}));
    // An answer nobody asked for.
    receive(h, pairs_frame(vk::cmd_values, {{400, 0}}));

    vk::round_trip_figures rt = h.round_trip();
    EXPECT_EQ(rt.samples, 3u);
    EXPECT_EQ(rt.median_us, 4000u);
    EXPECT_EQ(rt.worst_us, 9000u);

    clock.advance(vk::link_health::window_ms + 1);
    rt = h.round_trip();
    EXPECT_EQ(rt.samples, 0u);
    EXPECT_EQ(rt.worst_us, 0u);
}

// The engine's own retry schedule over a silent link: each write goes out four
// times, three of them retries, and counts as abandoned once its last try
// stayed unanswered; a last try that is answered is not abandoned.
TEST(link_health, counts_retried_and_abandoned_writes_of_the_engine) {
    vk_test::engine_rig r;
    recording_sink sink;
    r.engine.health().set_sink(&sink);
    const uint16_t silent = vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader);
    const uint16_t late = vk::param_id_of(vk::kind_input, 1, vk::input_fn::fader);
    r.table.param_set(silent, 100);
    r.table.param_set(late, 200);
    r.steps(20); // ticks 1, 7, 13, 19 of the schedule
    vk::health_snapshot s = r.engine.health().snapshot();
    EXPECT_EQ(s.counts.writes_sent, 8u);
    EXPECT_EQ(s.counts.writes_retried, 6u);
    EXPECT_EQ(s.counts.writes_abandoned, 0u); // the last tries may still be answered

    r.receive(pairs_frame(vk::cmd_write, {{late, 200}}));
    r.step(vk::link_health::last_try_wait_ms + 1);
    s = r.engine.health().snapshot();
    EXPECT_EQ(s.counts.writes_abandoned, 1u);
    ASSERT_EQ(s.errors.size(), 1u);
    EXPECT_EQ(s.errors[0].first_id, silent);
    EXPECT_EQ(sink.lines.back(),
              "Writes given up after 4 attempts: 1 (first id " + std::to_string(silent) + ")");
}

TEST(link_health, counts_reconnects_and_keeps_the_newest_errors) {
    vk::manual_clock clock;
    vk::link_health h(clock);
    recording_sink sink;
    h.set_sink(&sink);
    h.link_up("UDP 127.0.0.1:8086");
    for (size_t i = 0; i < vk::link_health::errors_kept + 2; ++i) {
        h.link_down();
        clock.advance(1);
        h.link_up("UDP 127.0.0.1:8086");
    }
    const vk::health_snapshot s = h.snapshot();
    EXPECT_EQ(s.counts.reconnects, vk::link_health::errors_kept + 2);
    EXPECT_EQ(s.errors.size(), vk::link_health::errors_kept);
    EXPECT_EQ(s.errors.front().at_ms, clock.now_ms() - 1);
    EXPECT_EQ(sink.lines.front(), "Connected to UDP 127.0.0.1:8086");
    EXPECT_EQ(sink.lines[1], "Link lost: no answer for more than 5.1 s");
    EXPECT_EQ(sink.lines[2], "Reconnected to UDP 127.0.0.1:8086");
}

// With no mixer chosen (UDP without a peer) and in the demo (no transport)
// the supervisor's polls and a queued write go nowhere: their retry schedules
// run out, and nothing is a retry, a give-up or an error.
TEST(link_health, a_link_without_a_mixer_counts_nothing) {
    const uint16_t fader = vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader);
    for (const bool demo : {false, true}) {
        vk_test::engine_rig r;
        if (demo)
            r.link.attach(nullptr);
        else
            r.port->peer_addr = 0;
        r.table.param_set(fader, 300);
        const int seconds = 5;
        const int steps_per_second = 1000 / vk::cadence_ms;
        for (int i = 0; i < seconds; ++i) {
            r.table.param_request(1);
            r.table.param_request_range(2281, 2292);
            r.steps(steps_per_second);
        }
        EXPECT_FALSE(r.table.read_set().pending()) << demo; // the schedules did run
        const vk::health_snapshot s = r.engine.health().snapshot();
        EXPECT_EQ(s.counts.reads_retried + s.counts.reads_abandoned, 0u) << demo;
        EXPECT_EQ(s.counts.writes_sent + s.counts.writes_retried + s.counts.writes_abandoned, 0u)
            << demo;
        EXPECT_TRUE(s.errors.empty()) << demo;
    }
}

// Only a link that was up and broke is lost, and only the connection after
// such a loss is a reconnect: the user closing the link (the device list) and
// connecting again is neither, and what was awaited is forgotten.
TEST(link_health, only_a_loss_makes_the_next_connection_a_reconnect) {
    vk_test::engine_rig r;
    recording_sink sink;
    vk::link_health& h = r.engine.health();
    h.set_sink(&sink);
    h.link_up("A");
    r.table.param_set(vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader), 100);
    r.steps(20); // the write's last try is out, unanswered
    h.link_closed();
    h.link_down(); // the watchdog after the close: nothing was up
    r.step(vk::link_health::last_try_wait_ms + 1);
    h.link_up("B");
    h.link_down();
    h.link_up("B");
    h.link_down();
    h.link_closed();
    h.link_up("C");

    const vk::health_snapshot s = h.snapshot();
    EXPECT_EQ(s.counts.reconnects, 1u);
    EXPECT_EQ(s.counts.writes_abandoned, 0u);
    EXPECT_EQ(s.errors.size(), 2u); // the two losses
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              "Connected to A",
                              "Link closed: no mixer chosen",
                              "Connected to B",
                              "Link lost: no answer for more than 5.1 s",
                              "Reconnected to B",
                              "Link lost: no answer for more than 5.1 s",
                              "Link closed: no mixer chosen",
                              "Connected to C",
                          }));
}

// Key=value frames reach the events only as blanked hex lines.
TEST(link_health, blanks_key_value_payloads) {
    vk::manual_clock clock;
    vk::link_health h(clock);
    recording_sink sink;
    h.set_sink(&sink);
    const bytes cmd = vk_test::text_frame(vk::cmd_kv_command, "PASSWORD=secret7&CMD=SETPWD");
    send(h, cmd);
    receive(h, vk_test::text_frame(vk::cmd_kv_command, "PASSWORD=secret7"));
    ASSERT_EQ(sink.lines.size(), 2u);
    char header[16];
    std::snprintf(header, sizeof header, "S: 80%02X3A ts:", cmd[1]);
    EXPECT_NE(sink.lines[0].find(header), std::string::npos) << sink.lines[0];
    for (const std::string& line : sink.lines)
        EXPECT_EQ(line.find("736563726574"), std::string::npos) << line; // "secret" in hex
}

} // namespace
