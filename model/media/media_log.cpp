/*
 * Formats one line with a severity prefix, masks control bytes and passes it to the sink or,
 * without one, to the console. The three public methods differ only in rank and prefix and all end
 * in write, which drops the line if the level in the application state is below the rank.
 */
#include "model/media/media_log.h"

#include <cstdarg>
#include <cstdio>

#include "base/console_log.h"
#include "model/app_state.h"

namespace vk {

namespace {

constexpr size_t line_size = 512;

// Names in the lines come from the peer: control bytes would reach the terminal.
void mask_control_bytes(char* text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and be masked
    // too, ruining UTF-8 names.
    for (char* p = text; *p != '\0'; ++p)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) *p = '?';
}

} // namespace

media_log::media_log(const app_state& state, media_log_sink sink)
    : state_(state), sink_(std::move(sink)) {}

void media_log::write(int rank, const char* prefix, const char* format, va_list args) {
    if (state_.media_log_level < rank) return;
    char line[line_size];
    const int used = std::snprintf(line, sizeof line, "%s ", prefix);
    // Continues after the prefix: "[INFO] " takes 7 bytes and leaves 505, terminating NUL
    // included. Longer text is cut to fit.
    std::vsnprintf(line + used, sizeof line - static_cast<size_t>(used), format, args);
    mask_control_bytes(line);
    if (sink_)
        sink_(line);
    else
        log_line(line);
}

// A macro, because va_start must run in the variadic function itself and needs its last named
// parameter, `format`.
#define VK_MEDIA_LOG_FORWARD(rank, prefix)                                                         \
    va_list args;                                                                                  \
    va_start(args, format);                                                                        \
    write(rank, prefix, format, args);                                                             \
    va_end(args)

void media_log::info(const char* format, ...) {
    VK_MEDIA_LOG_FORWARD(media_log_info, "[INFO]");
}

void media_log::warning(const char* format, ...) {
    VK_MEDIA_LOG_FORWARD(media_log_warning, "[WARNING]");
}

void media_log::error(const char* format, ...) {
    VK_MEDIA_LOG_FORWARD(media_log_error, "[ERROR]");
}

#undef VK_MEDIA_LOG_FORWARD

} // namespace vk
