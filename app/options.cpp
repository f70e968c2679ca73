/*
 * Reads the command line in two passes over the same arguments. The early pass acts at once
 * through its hooks and may end the program; the main pass writes the options into the application
 * state and stops at the first unknown one.
 */
#include "app/options.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "base/console_log.h"

namespace vk {

const char* const usage_hint =
    "usage: vkm50 [-mkdef] [-wdc] [-ps 0|1] [-pr 0|1] [-gbar 0|1] [-log6951 LEVEL]";

// Null gives 0. strtoll itself stops at the limits of long long, so even a longer number is
// clamped: "99999999999" gives 2147483647.
int parse_int_atoi(const char* text) {
    if (text == nullptr) return 0;
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

early_result early_option_pass(const std::vector<std::string>& args,
                               const early_option_hooks& hooks) {
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.empty() || a[0] != '-') continue;
        if (a == "-mkdef") {
            if (hooks.write_presets) hooks.write_presets();
            // Later arguments are not looked at, so a "-wdc" counts only when it stands before
            // "-mkdef".
            return early_result::quit;
        }
        if (a == "-wdc") {
            log_line("waiting datacenter...");
            // An unset hook counts as a failure, and start-up goes on either way.
            const bool ok = hooks.wait_datacenter && hooks.wait_datacenter();
            log_line(ok ? "ok!" : "error!");
        }
    }
    return early_result::proceed;
}

main_option_result main_option_pass(const std::vector<std::string>& args, app_state& state) {
    log_line("parsing cmdline...");
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.empty() || a[0] != '-') continue; // a value: skipped
        // An option at the end has the value 0, so a final "-ps" turns the dump off. In "-ps 1
        // -gbar 0" the 1 is read here and skipped on the next turn.
        const int value = i + 1 < args.size() ? parse_int_atoi(args[i + 1].c_str()) : 0;
        if (a == "-ps") {
            state.dumps.dump_sent = value != 0;
        } else if (a == "-pr") {
            state.dumps.dump_received = value != 0;
        } else if (a == "-wdc") {
            // handled by the early pass
        } else if (a == "-gbar") {
            state.nav_bar_enabled = value != 0;
        } else if (a == "-log6951") {
            state.media_log_level = value;
        } else {
            log_printf("unknow parameter '%s'!\n", a.c_str());
            log_line(usage_hint);
            return {false, a};
        }
    }
    log_line("parse cmdline finished!");
    return {};
}

} // namespace vk
