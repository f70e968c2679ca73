// Console log: UTF-8 lines on standard output. Every console message of the
// program goes through these two functions.
#pragma once

namespace vk {

void log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_line(const char* text);

} // namespace vk
