/*
 * Writes log lines to standard error, turning a received frame into hex or, for key=value
 * commands, into redacted text.
 */
#include "tools/sim/sim_log.h"

#include <cstdio>

#include "tools/sim/kv_text.h"
#include "tools/sim/protocol_ids.h"

namespace vk::sim {

namespace {

bool is_kv_command(uint8_t cmd) {
    return cmd == cmd_network_list || cmd == cmd_kv_query || cmd == cmd_kv_command;
}

std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

} // namespace

void sim_log::line(const std::string& text) const {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

void sim_log::received(const std::string& who, const bytes& frame) const {
    // The command byte sits at index 2, so shorter frames are skipped.
    if (!verbose_ || frame.size() < 3) return;
    const uint8_t cmd = frame[2];
    std::string body;
    if (is_kv_command(cmd)) {
        const bytes payload = frame_payload(frame.data(), frame.size());
        // Redaction sees the text with its line breaks intact; they become spaces afterwards,
        // keeping one frame on one line.
        body = "\"" + one_line(kv_redacted(std::string(payload.begin(), payload.end()))) + "\"";
    } else {
        body = hex_text(frame.data(), frame.size());
    }
    line("rx " + who + " cmd " + std::to_string(cmd) + ": " + body);
}

} // namespace vk::sim
