// Installation settings of the link, read from the environment:
//   VKM50_LINK         udp (default), serial, tcp, demo
//   VKM50_SERIAL_PORT  serial device (default /dev/ttyUSB0; COM8 on Windows)
//   VKM50_SERIAL_BAUD  bit rate (default 128000)
#pragma once

#include <string>

namespace vk {

enum link_kind : int {
    link_serial = 1,
    link_udp = 2,
    link_tcp = 3, // TCP to the local datacenter
    link_demo = 4,
    link_none = 5, // set when the mixer answered with a foreign identity
};

struct link_config {
    int link_type = link_udp;
    std::string serial_port;
    int serial_baud = 128000;
};

// Reads the settings; unknown or empty values keep the defaults.
link_config link_config_from_env();

// link_type for a VKM50_LINK value, or 0 when the value is not recognised.
int link_type_from_name(const std::string& name);

} // namespace vk
