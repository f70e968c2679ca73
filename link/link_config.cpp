/*
 * Builds the link settings from environment variables, keeping the fallback or the default of the
 * structure where a variable gives nothing usable. An empty variable counts as unset.
 */
#include "link/link_config.h"

#include <cstdlib>

namespace vk {

namespace {

std::string env_or(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::string(v) : fallback;
}

#ifdef _WIN32
const char* const default_serial_port = "COM8";
#else
const char* const default_serial_port = "/dev/ttyUSB0";
#endif

} // namespace

int link_type_from_name(const std::string& name) {
    if (name == "serial") return link_serial;
    if (name == "udp") return link_udp;
    if (name == "tcp") return link_tcp;
    if (name == "demo") return link_demo;
    return 0;
}

link_config link_config_from_env() {
    link_config cfg;
    // 0 means no known name; names are matched exactly, so "UDP" leaves the default type.
    if (const int type = link_type_from_name(env_or("VKM50_LINK", "")); type != 0)
        cfg.link_type = type;
    cfg.serial_port = env_or("VKM50_SERIAL_PORT", default_serial_port);
    // Text that does not start with a number reads as 0 and keeps the default rate.
    const int baud = std::atoi(env_or("VKM50_SERIAL_BAUD", "0").c_str());
    if (baud > 0) cfg.serial_baud = baud;
    return cfg;
}

} // namespace vk
