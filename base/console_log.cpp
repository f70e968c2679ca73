/*
 * Both printers test one shared flag, then flush after each message, so output appears at once
 * even when standard output is a pipe.
 */
#include "base/console_log.h"

#include <cstdarg>
#include <cstdio>

namespace vk {

namespace {
bool muted = false;
}

void log_set_muted(bool on) {
    muted = on;
}

void log_printf(const char* format, ...) {
    if (muted) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
}

void log_line(const char* text) {
    if (muted) return;
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace vk
