#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/rolling_log.h"
#include "model/health_log.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The number a test line carries at its end ("... line 42").
int number_of(const std::string& line) {
    return std::stoi(line.substr(line.rfind(' ') + 1));
}

class rolling_log_test : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("rolling_log_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "link.log").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::string path_;
};

// Past its size the file rolls over: the newest lines in link.log, the older
// ones in link.log.1 and link.log.2, the oldest gone; no file grows past the
// size and the kept lines follow each other without a gap.
TEST_F(rolling_log_test, rolls_over_at_its_size_keeping_two_old_files) {
    const size_t max_bytes = 4096;
    const int total = 1000;
    {
        vk::rolling_log log(path_, max_bytes, 2);
        for (int i = 0; i < total; ++i)
            log.append("frame refused line " + std::to_string(i));
        log.flush();
    }
    EXPECT_FALSE(fs::exists(path_ + ".3"));
    std::vector<std::string> kept;
    for (const std::string& file : {path_ + ".2", path_ + ".1", path_}) {
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_LE(fs::file_size(file), max_bytes) << file;
        const std::vector<std::string> lines = lines_of(file);
        kept.insert(kept.end(), lines.begin(), lines.end());
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(number_of(kept.back()), total - 1);
    for (size_t i = 1; i < kept.size(); ++i)
        EXPECT_EQ(number_of(kept[i]), number_of(kept[i - 1]) + 1) << kept[i];
    EXPECT_GT(kept.size(), 3 * max_bytes / 60 / 2); // the old files are well filled
}

// Lines carry a timestamp; a line break inside a text does not start a line;
// a log opened again appends.
TEST_F(rolling_log_test, stamps_lines_and_appends_to_an_existing_file) {
    {
        vk::rolling_log log(path_);
        log.append("Connected to UDP 127.0.0.1:8086");
    }
    {
        vk::rolling_log log(path_);
        log.append("two\nlines");
    }
    const std::vector<std::string> lines = lines_of(path_);
    ASSERT_EQ(lines.size(), 2u);
    // "YYYY-MM-DD HH:MM:SS.mmm "
    EXPECT_EQ(lines[0].size(), 24 + std::string("Connected to UDP 127.0.0.1:8086").size());
    EXPECT_EQ(lines[0][4], '-');
    EXPECT_EQ(lines[0][19], '.');
    EXPECT_EQ(lines[1].substr(24), "two lines");
}

// The lines of the link log and its old files, oldest first, without their
// timestamps.
std::vector<std::string> texts_of(const std::string& path) {
    std::vector<std::string> out;
    for (const std::string& file : {path + ".2", path + ".1", path}) {
        for (const std::string& line : lines_of(file))
            out.push_back(line.substr(std::string("YYYY-MM-DD HH:MM:SS.mmm ").size()));
    }
    return out;
}

// A stream of damaged frames for 20 s between a connection and its loss, in a
// log small enough to roll over many times if each refusal took a line: both
// changes of state stay, and every refused frame is told in a few lines.
TEST_F(rolling_log_test, a_flood_of_refusals_keeps_the_changes_of_state_in_the_link_log) {
    using kind = vk::health_event_kind;
    const int refusals = 2000; // one every 10 ms, three frames each
    uint32_t now = 1000;
    {
        vk::rolling_log log(path_, 4096, 2);
        vk::health_log link_log(log);
        link_log.on_health_event({now, kind::connected, 0, 0, "UDP 127.0.0.1:8086"});
        for (int i = 0; i < refusals; ++i) {
            now += 10;
            link_log.on_health_event({now, kind::bad_crc, 3, 0, {}});
        }
        link_log.on_health_event({now, kind::lost, 0, 0, {}});
    }
    EXPECT_EQ(texts_of(path_), (std::vector<std::string>{
                                   "Connected to UDP 127.0.0.1:8086",
                                   "Frames refused for a bad CRC: 3",
                                   "Frames refused for a bad CRC: 2997 more in the last 10 s",
                                   "Frames refused for a bad CRC: 3",
                                   "Frames refused for a bad CRC: 2997 more in the last 10 s",
                                   "Link lost: no answer for more than 5.1 s",
                               }));
}

// A burst that stops is summed up at the first tick after its interval; the
// line names the last sender dropped. A lone event is one line.
TEST_F(rolling_log_test, a_burst_is_summed_up_once_its_interval_is_over) {
    using kind = vk::health_event_kind;
    const uint32_t interval_ms = 1000;
    {
        vk::rolling_log log(path_);
        vk::health_log link_log(log, interval_ms);
        for (uint32_t i = 0; i < 5; ++i)
            link_log.on_health_event({100 + i, kind::foreign_dropped, 1, 0,
                                      "127.0.0." + std::to_string(2 + i) + ":5000"});
        link_log.on_health_tick(100 + interval_ms - 1);
        log.flush();
        EXPECT_EQ(texts_of(path_).size(), 1u); // the interval is not over yet
        link_log.on_health_tick(100 + interval_ms);
        link_log.on_health_event({5000, kind::reads_given_up, 2, 1, {}});
    }
    EXPECT_EQ(texts_of(path_),
              (std::vector<std::string>{
                  "Datagram from another sender dropped: 127.0.0.2:5000",
                  "Datagrams from other senders dropped: 4 more in the last 1 s (last from "
                  "127.0.0.6:5000)",
                  "Reads given up after 4 attempts: 2 (first id 1)",
              }));
}

// A folder that cannot hold the file loses the lines, nothing else.
TEST_F(rolling_log_test, an_unwritable_place_logs_nothing_and_does_not_block) {
    vk::rolling_log log((dir_ / "missing" / "link.log").string());
    log.append("lost");
    log.flush();
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

} // namespace
