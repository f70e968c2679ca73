// Command line of vkm50-sim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sim/fault_injector.h"

namespace vk::sim {

struct sim_options {
    std::string address = "127.0.0.1";
    int udp_port = 8086; // 0: any free port
    bool allow_nonlocal = false;
    std::string name = "VK-M50 SIM";
    int product = 0xE002;
    int revision = 0x26;
    std::string password;
    int reset_code = -1; // -1: any value confirms a factory reset
    bool datacenter = false;
    int tcp_port = 8087;
    bool probe_reply = false;
    bool serial = false;
    std::string serial_link;
    int control_port = -1; // -1: none
    bool read_stdin = true;
    int meter_ms = 100;
    bool push_meters = false;
    int script_id = -1;
    int script_ms = 0;
    bool quiet_media = false;
    bool media_status = false; // periodic media frames even with --quiet-media
    fault_settings faults;
    uint32_t seed = 1;
    int client_timeout_ms = 10000;
    bool verbose = false;
    bool help = false;
};

struct parse_result {
    sim_options options;
    std::string error; // empty when the command line was good
};

parse_result parse_options(const std::vector<std::string>& args);

// Reads a number written in decimal or as 0x hex; false when `text` is not one.
bool parse_number(const std::string& text, long& value);

const char* usage_text();

} // namespace vk::sim
