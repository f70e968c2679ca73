// Command line of vkm50ctl: link options, then a command and its arguments.
#pragma once

#include <string>
#include <vector>

#include "link/link_config.h"

namespace vk::ctl {

struct ctl_options {
    link_config link;     // starts from the installation settings (VKM50_*)
    std::string peer;     // mixer (UDP) or datacenter (TCP) address; empty: 127.0.0.1
    int port = 0;         // 0: 8086 for UDP, 8087 for TCP
    int timeout_ms = -1;  // -1: the command's own limit; 0: none
    bool verbose = false; // progress on standard error
    bool help = false;
    std::vector<std::string> command; // the command word and its arguments
};

struct options_result {
    ctl_options options;
    std::string error; // empty when the command line was good
};

// Parses the words after the program name. `defaults` holds the installation
// settings the link options start from.
options_result parse_options(const std::vector<std::string>& args, const link_config& defaults);

// Reads a whole number written in decimal or as 0x hex, within [min, max].
bool parse_number(const std::string& text, long min, long max, long& value);

const char* usage_text();

} // namespace vk::ctl
