// The two passes over the command line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/app_state.h"

namespace vk {

// Decimal integer with the C atoi rules (leading blanks, optional sign, digits
// up to the first other character; no digits gives 0). Out-of-range values are
// clamped instead of being undefined.
int parse_int_atoi(const char* text);

struct early_option_hooks {
    std::function<void()> write_presets;   // "-mkdef"
    std::function<bool()> wait_datacenter; // "-wdc": blocking probe, true on success
};

enum class early_result { proceed, quit };

// Early pass, before the window exists: "-mkdef" writes the presets and asks to
// quit with code 0; "-wdc" waits for the datacenter. Other arguments are ignored.
early_result early_option_pass(const std::vector<std::string>& args,
                               const early_option_hooks& hooks);

struct main_option_result {
    bool ok = true;
    std::string unknown; // the offending argument when !ok
};

// Main pass: every argument from the second on that begins with '-' takes the
// next argument as its value. Prints "parsing cmdline...", then either
// "parse cmdline finished!" or the unknown-parameter message and a usage hint.
main_option_result main_option_pass(const std::vector<std::string>& args, app_state& state);

// One-line summary of the options, printed after an unknown option.
extern const char* const usage_hint;

} // namespace vk
