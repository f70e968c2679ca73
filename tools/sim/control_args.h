// Argument helpers shared by the control commands.
#pragma once

#include <cstdint>
#include <string>

#include "tools/sim/control_commands.h"

namespace vk::sim {

constexpr const char* reply_ok = "ok";

inline std::string error_reply(const std::string& why) {
    return "error " + why;
}

// Word `i` of the line as a number within [min, max]; false when absent or out of range.
bool arg_number(const command_line& line, size_t i, long min, long max, long& out);

// "on"/"off" of word `i`.
bool arg_switch(const command_line& line, size_t i, bool& on);

} // namespace vk::sim
