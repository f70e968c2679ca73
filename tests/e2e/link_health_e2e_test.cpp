// The health figures and the link log of the engine host against the
// simulator: retries and give-ups under loss match the simulator's own count
// of the frames it dropped, damaged frames are counted, and a password typed
// for the mixer never reaches the log file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "model/health_log.h"
#include "model/param_vocab.h"

namespace vk::test {
namespace {

// The number after "key=" in a control-channel answer, 0 when absent.
uint64_t figure(const std::string& answer, const std::string& key) {
    const size_t at = answer.find(" " + key + "=");
    return at == std::string::npos ? 0 : std::stoull(answer.substr(at + key.size() + 2));
}

// Frames of command `cmd` the simulator dropped ("dropped_cmd=3:N,6:N").
uint64_t dropped_of(const std::string& counts, int cmd) {
    const std::string list = counts.substr(counts.find("dropped_cmd=") + 12);
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        const size_t colon = item.find(':');
        if (colon != std::string::npos && std::stoi(item.substr(0, colon)) == cmd)
            return std::stoull(item.substr(colon + 1));
    }
    return 0;
}

// Write acknowledgements are the only frames of command 3 the simulator sends,
// one per write frame received. With one item per frame, every dropped
// acknowledgement is either followed by a retry or, after the fourth, makes
// the write abandoned.
TEST(link_health_e2e, retries_and_give_ups_match_the_simulators_losses) {
    sim_process sim({"--quiet-media", "--loss", "0.2", "--seed", "11"});
    ASSERT_TRUE(sim.ready());
    host_fixture f(sim);
    param_table& table = f.host.table();
    link_health& health = f.host.engine().health();
    const uint16_t id = param_id_of(kind_input, 0, input_fn::fader);
    const int writes = 60;

    for (int i = 0; i < writes; ++i) {
        table.param_set(id, static_cast<uint16_t>(200 + i));
        ASSERT_TRUE(run_until([&] { return !table.write_set().pending(); }, 5000));
    }
    // Reads under the same loss: retried ids and round trips.
    f.host.engine().param_request_all();
    ASSERT_TRUE(run_until([&] { return !table.read_set().pending(); }, 30000));
    // Every write frame reached the simulator: the first tries and the retries.
    const std::string received = sim.command("writes");
    const auto sent_items =
        static_cast<uint64_t>(std::count(received.begin(), received.end(), '='));
    EXPECT_EQ(sent_items, health.snapshot().counts.writes_sent);
    // A last try counts as abandoned once its wait is over.
    const auto losses_explained = [&] {
        const health_snapshot s = health.snapshot();
        return s.counts.writes_retried + s.counts.writes_abandoned ==
               dropped_of(sim.command("faultcounts"), 3);
    };
    EXPECT_TRUE(run_until(losses_explained, 5000));

    const health_snapshot s = f.host.health_figures();
    const std::string counts = sim.command("faultcounts");
    EXPECT_EQ(s.link, "UDP 127.0.0.1:" + std::to_string(sim.udp_port()));
    EXPECT_EQ(s.counts.writes_sent, writes + s.counts.writes_retried);
    EXPECT_GT(s.counts.writes_retried, 0u);
    EXPECT_EQ(s.counts.writes_retried + s.counts.writes_abandoned, dropped_of(counts, 3)) << counts;
    EXPECT_GT(s.counts.reads_retried, 0u);
    EXPECT_GT(dropped_of(counts, 6), 0u);
    EXPECT_GT(s.round_trip.samples, 0u);
    EXPECT_LE(s.round_trip.median_us, s.round_trip.worst_us);
}

// Every damaged frame the simulator sent that the parser could see is refused
// and counted; none is counted twice.
TEST(link_health_e2e, damaged_frames_are_counted) {
    sim_process sim({"--quiet-media", "--corrupt", "0.2", "--seed", "5"});
    ASSERT_TRUE(sim.ready());
    host_fixture f(sim);
    param_table& table = f.host.table();
    f.host.engine().param_request_all();
    ASSERT_TRUE(run_until([&] { return !table.read_set().pending(); }, 30000));

    const health_snapshot s = f.host.health_figures();
    const uint64_t corrupted = figure(sim.command("faultcounts"), "corrupted");
    EXPECT_GT(s.counts.bad_crc + s.counts.bad_length, 0u);
    EXPECT_LE(s.counts.bad_crc + s.counts.bad_length, corrupted);
}

// The lines of `path`, without their timestamps.
std::vector<std::string> log_texts(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line.substr(std::string("YYYY-MM-DD HH:MM:SS.mmm ").size()));
    return out;
}

// A stream of damaged meter frames: the link log keeps the connection's line,
// and its lines on refused frames, a few per interval, add up to every frame
// the health figures refused.
TEST(link_health_e2e, a_flood_of_damaged_frames_is_counted_in_a_few_log_lines) {
    sim_process sim(
        {"--quiet-media", "--corrupt", "0.5", "--seed", "3", "--meters", "5", "--push-meters"});
    ASSERT_TRUE(sim.ready());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("link.log").toStdString();
    const uint64_t flood = 500;
    uint64_t refused = 0;
    QElapsedTimer clock;
    {
        host_fixture f(sim, true);
        f.host.open_link_log(path);
        link_health& health = f.host.engine().health();
        clock.start();
        ASSERT_TRUE(run_until([&] { return health.connected(); }, 20000));
        ASSERT_TRUE(run_until(
            [&] {
                const health_snapshot s = health.snapshot();
                return s.counts.bad_crc + s.counts.bad_length >= flood;
            },
            120000));
        const health_snapshot s = health.snapshot();
        refused = s.counts.bad_crc + s.counts.bad_length;
    } // the host and its log are gone: every line is written
    const auto intervals =
        static_cast<uint64_t>(clock.elapsed() / health_log::default_interval_ms + 1);

    const std::vector<std::string> lines = log_texts(path);
    uint64_t told = 0;
    uint64_t refusal_lines = 0;
    bool connected_told = false;
    for (const std::string& line : lines) {
        if (line.rfind("Connected to UDP 127.0.0.1:", 0) == 0) connected_told = true;
        if (line.rfind("Frames refused for a bad", 0) != 0) continue;
        ++refusal_lines;
        told += std::stoull(line.substr(line.find(": ") + 2));
    }
    EXPECT_TRUE(connected_told);
    EXPECT_EQ(told, refused);
    // Per kind (CRC, length) and interval: the first line and the count; a
    // change of state writes the counts so far before itself.
    const uint64_t other_lines = lines.size() - refusal_lines;
    EXPECT_LE(refusal_lines, 2 * 2 * (intervals + other_lines)) << refused;
}

// The password change goes to the mixer; the log shows the key=value frames
// blanked and never the old or the new password, in text or in hex.
TEST(link_health_e2e, the_link_log_never_holds_a_typed_password) {
    sim_process sim({"--quiet-media", "--password", "Old4pw"});
    ASSERT_TRUE(sim.ready());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("link.log").toStdString();
    host_fixture f(sim, true);
    f.host.open_link_log(path);
    ASSERT_TRUE(run_until([&] { return f.observer.reads_finished > 0; }, 20000));

    ASSERT_EQ(f.host.engine().admin().send_kv_text(
                  {{"CMD", "CHGPWD"}, {"PWD", "Old4pw"}, {"NEWPWD", "Secr3tNew"}}),
              kv_send_result::sent);
    ASSERT_TRUE(
        run_until([&] { return sim.command("password") == "ok password=Secr3tNew"; }, 5000));
    const auto logged = [&](const std::string& what) {
        std::ifstream in(path);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        return text.find(what) != std::string::npos;
    };
    // The answer to the change is in the log once the writer got to it.
    EXPECT_TRUE(run_until([&] { return logged("Admin frame received: R: 80"); }, 5000));
    EXPECT_TRUE(logged("Connected to UDP 127.0.0.1:"));
    EXPECT_TRUE(logged("Full read of the table complete"));
    for (const std::string secret : {"Old4pw", "Secr3tNew", "4F6C643470", "5365637233"})
        EXPECT_FALSE(logged(secret)) << secret;
}

} // namespace
} // namespace vk::test
