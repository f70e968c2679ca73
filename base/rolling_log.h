// A text log file that rolls over at a fixed size: "link.log" is renamed
// "link.log.1" (the older "link.log.1" becomes "link.log.2", and so on up to
// the number of old files kept) and a fresh file starts.
//
// Lines are stamped with the local wall-clock time when they are added and
// written by a thread of the log's own, so adding a line never waits for the
// disk. When the writer falls far behind, new lines are dropped and counted;
// the next written line says how many.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace vk {

class rolling_log {
public:
    static constexpr size_t default_max_bytes = 1024 * 1024;
    static constexpr int default_old_files = 2;
    static constexpr size_t queue_limit = 4096;

    // Opens (appends to) `path`; its folder must exist.
    explicit rolling_log(std::string path, size_t max_bytes = default_max_bytes,
                         int old_files = default_old_files);
    // Writes what is queued, then stops the writer.
    ~rolling_log();
    rolling_log(const rolling_log&) = delete;
    rolling_log& operator=(const rolling_log&) = delete;

    // Queues one line ("YYYY-MM-DD HH:MM:SS.mmm " is put in front; a line
    // break inside `text` is written as a space).
    void append(const std::string& text);
    // Waits until every queued line is on disk.
    void flush();

    const std::string& path() const { return path_; }
    // The name of old file n (1 is the newest).
    std::string old_path(int n) const { return path_ + "." + std::to_string(n); }

private:
    void run();
    void write_line(const std::string& line);
    void roll_over();

    const std::string path_;
    const size_t max_bytes_;
    const int old_files_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::string> queue_;
    size_t dropped_ = 0;
    bool busy_ = false;
    bool stop_ = false;

    // Writer thread only.
    std::FILE* file_ = nullptr;
    size_t size_ = 0;

    std::thread writer_;
};

// "YYYY-MM-DD HH:MM:SS.mmm" of the local time now.
std::string log_timestamp();

} // namespace vk
