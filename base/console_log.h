// Console log: UTF-8 lines on standard output. Every console message of the
// program goes through these two functions.
#pragma once

namespace vk {

void log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_line(const char* text);
// While muted the two print nothing (a tool whose standard output is its
// result, such as a diff, keeps the program's messages out of it).
void log_set_muted(bool muted);

} // namespace vk
