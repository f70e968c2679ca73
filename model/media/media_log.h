// Console lines of the media link: "[INFO]", "[WARNING]" and "[ERROR]" lines,
// each printed only when the media log level ("-log6951") reaches its rank.
#pragma once

#include <cstdarg>
#include <functional>

namespace vk {

struct app_state;

enum media_log_rank : int {
    media_log_error = 1,
    media_log_warning = 2,
    media_log_info = 3,
};

// Receives each finished line, without a line break.
using media_log_sink = std::function<void(const char* line)>;

class media_log {
public:
    // Lines go to `sink`, or to the console when it is empty. The level is read
    // from `state` at every line.
    explicit media_log(const app_state& state, media_log_sink sink = nullptr);

    void info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void error(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    void write(int rank, const char* prefix, const char* format, va_list args)
        __attribute__((format(printf, 4, 0)));

    const app_state& state_;
    media_log_sink sink_;
};

} // namespace vk
