/*
 * Callers stamp lines and queue them under the mutex, and one writer thread takes the whole queue
 * at a time and writes it with the lock released. The file and its size belong to that thread
 * alone, so they need no lock. Destruction sets the stop flag and joins the thread, which first
 * empties the queue.
 */
#include "base/rolling_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vk {

std::string log_timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&t, &local);
    char buf[40];
    const size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    // Continues where the 19 characters of date and time end, so 7 ms gives ".007".
    std::snprintf(buf + n, sizeof buf - n, ".%03d", static_cast<int>(ms));
    return buf;
}

rolling_log::rolling_log(std::string path, size_t max_bytes, int old_files)
    : path_(std::move(path)), max_bytes_(max_bytes), old_files_(old_files) {
    writer_ = std::thread([this] { run(); });
}

rolling_log::~rolling_log() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex, so the change cannot fall between the writer's test and its sleep
        // and be missed.
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void rolling_log::append(const std::string& text) {
    std::string line = log_timestamp() + " " + text;
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    line.push_back('\n');
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.size() >= queue_limit) {
            ++dropped_;
            return;
        }
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void rolling_log::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the writer empties it before writing, and `busy_` covers that
    // time.
    drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void rolling_log::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        std::deque<std::string> lines;
        lines.swap(queue_);
        const size_t dropped = dropped_;
        dropped_ = 0;
        busy_ = true;
        lock.unlock();
        if (dropped > 0)
            write_line(log_timestamp() + " " + std::to_string(dropped) +
                       " lines dropped: the log could not keep up\n");
        for (const std::string& line : lines)
            write_line(line);
        if (file_ != nullptr) std::fflush(file_);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) drained_.notify_all();
        // Lines queued during the write get another pass before the thread ends.
        if (stop_ && queue_.empty()) break;
    }
    lock.unlock();
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

void rolling_log::write_line(const std::string& line) {
    if (file_ == nullptr) {
        file_ = std::fopen(path_.c_str(), "ab");
        if (file_ == nullptr) return; // no folder or no right to write: nothing is logged
        std::fseek(file_, 0, SEEK_END);
        const long at = std::ftell(file_);
        size_ = at > 0 ? static_cast<size_t>(at) : 0;
    }
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one rolls
    // over. An empty file takes a line of any length, since rolling would not help.
    if (size_ > 0 && size_ + line.size() > max_bytes_) {
        roll_over();
        if (file_ == nullptr) return;
    }
    size_ += std::fwrite(line.data(), 1, line.size(), file_);
}

void rolling_log::roll_over() {
    std::fclose(file_);
    file_ = nullptr;
    if (old_files_ > 0) {
        std::remove(old_path(old_files_).c_str());
        // Goes from the oldest down so that no name is overwritten before it has moved: with two
        // old files, ".2" is removed, ".1" becomes ".2", then the current file becomes ".1".
        for (int n = old_files_ - 1; n >= 1; --n)
            std::rename(old_path(n).c_str(), old_path(n + 1).c_str());
        std::rename(path_.c_str(), old_path(1).c_str());
    } else {
        std::remove(path_.c_str());
    }
    file_ = std::fopen(path_.c_str(), "wb");
    size_ = 0;
}

} // namespace vk
