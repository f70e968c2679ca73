/*
 * Turns the command line into a sim_options. parse_options walks the arguments and tries
 * --no-stdin, then the table of flags, then the table of options that take a value. Setters for
 * that second table are mostly built from a pointer to the field, with a range for whole numbers;
 * they return false on a bad value and leave the options unchanged. The first refused argument
 * ends the parse.
 */
#include "tools/sim/sim_options.h"
#include "tools/common/valued_option.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace vk::sim {

namespace {

using setter = std::function<bool(sim_options&, const std::string&)>;

// Both ends of the range are allowed: with 0 to 65535, 65535 is stored and 65536 refused. The test
// is done on the long, before the cast to int, so a large number cannot be cut down into range.
// The lambda copies field, min and max because it runs after this function has returned.
setter int_in(int sim_options::*field, long min, long max) {
    return [=](sim_options& o, const std::string& v) {
        long n = 0;
        if (!parse_number(v, n) || n < min || n > max) return false;
        o.*field = static_cast<int>(n);
        return true;
    };
}

setter chance(double fault_settings::*field) {
    return [=](sim_options& o, const std::string& v) {
        char* end = nullptr;
        const double p = std::strtod(v.c_str(), &end);
        // strtod also accepts "nan", and every ordered comparison with it is false. The negated
        // range therefore refuses it, where p < 0 || p > 1 would let it through.
        if (v.empty() || *end != '\0' || !(p >= 0.0 && p <= 1.0)) return false;
        o.faults.*field = p;
        return true;
    };
}

// Accepts any text, even an empty one, so a malformed address is noticed only when the network is
// opened.
setter text(std::string sim_options::*field) {
    return [=](sim_options& o, const std::string& v) {
        o.*field = v;
        return true;
    };
}

// For 72:100 the first colon gives id 72 and period 100 ms. A second colon lands in the period
// part and makes parse_number fail. Both numbers go to locals first, so a bad period does not
// leave a new id behind.
bool set_script(sim_options& o, const std::string& v) {
    const size_t colon = v.find(':');
    long id = 0, ms = 0;
    if (colon == std::string::npos || !parse_number(v.substr(0, colon), id) ||
        !parse_number(v.substr(colon + 1), ms) || id < 0 || id > 2618 || ms < 1)
        return false;
    o.script_id = static_cast<int>(id);
    o.script_ms = static_cast<int>(ms);
    return true;
}

bool set_seed(sim_options& o, const std::string& v) {
    long n = 0;
    if (!parse_number(v, n) || n < 0) return false;
    o.seed = static_cast<uint32_t>(n);
    return true;
}

const std::map<std::string, setter>& valued_options() {
    static const std::map<std::string, setter> table = {
        {"--address", text(&sim_options::address)},
        {"--port", int_in(&sim_options::udp_port, 0, 65535)},
        {"--name", text(&sim_options::name)},
        {"--product", int_in(&sim_options::product, 0, 0xFFFF)},
        {"--revision", int_in(&sim_options::revision, 0, 0xFF)},
        {"--password", text(&sim_options::password)},
        {"--reset-code", int_in(&sim_options::reset_code, 0, 0xFFFF)},
        {"--tcp-port", int_in(&sim_options::tcp_port, 0, 65535)},
        {"--serial-link", text(&sim_options::serial_link)},
        {"--control-port", int_in(&sim_options::control_port, 0, 65535)},
        {"--meters", int_in(&sim_options::meter_ms, 0, 60000)},
        {"--script", set_script},
        {"--loss", chance(&fault_settings::loss)},
        {"--dup", chance(&fault_settings::duplicate)},
        {"--reorder", chance(&fault_settings::reorder)},
        {"--corrupt", chance(&fault_settings::corrupt)},
        {"--delay",
         [](sim_options& o, const std::string& v) {
             // The delay is an int inside the nested faults, so neither int_in, which points into
             // sim_options, nor chance, which points to a double, can set it.
             long n = 0;
             if (!parse_number(v, n) || n < 0 || n > 60000) return false;
             o.faults.delay_ms = static_cast<int>(n);
             return true;
         }},
        {"--seed", set_seed},
        {"--client-timeout", int_in(&sim_options::client_timeout_ms, 100, 3600000)},
    };
    return table;
}

// A flag listed here can only switch its field on, and repeating it is harmless. --no-stdin is
// handled apart because it switches a field off.
const std::map<std::string, bool sim_options::*>& flag_options() {
    static const std::map<std::string, bool sim_options::*> table = {
        {"--allow-nonlocal", &sim_options::allow_nonlocal},
        {"--datacenter", &sim_options::datacenter},
        {"--probe-reply", &sim_options::probe_reply},
        {"--serial", &sim_options::serial},
        {"--push-meters", &sim_options::push_meters},
        {"--quiet-media", &sim_options::quiet_media},
        {"--media-status", &sim_options::media_status},
        {"--verbose", &sim_options::verbose},
        {"--help", &sim_options::help},
    };
    return table;
}

} // namespace

// Takes decimal, or hex after 0x: 0xE002 gives 57346, while 010 is ten, not octal eight. A bare 0x
// is too short for the hex case and fails at the x. The value may be overwritten even when the
// result is false.
bool parse_number(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    value = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    return *end == '\0';
}

parse_result parse_options(const std::vector<std::string>& args) {
    parse_result r;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-stdin") {
            r.options.read_stdin = false;
            continue;
        }
        if (const auto flag = flag_options().find(arg); flag != flag_options().end()) {
            r.options.*(flag->second) = true;
            continue;
        }
        // A refusal returns r with the earlier arguments already applied.
        if (!tools::take_valued_option(valued_options(), args, i, r.options, r.error)) return r;
    }
    return r;
}

// The defaults here are plain text, not read from sim_options, so a changed default or option name
// needs the same edit here.
const char* usage_text() {
    return R"(usage: vkm50-sim [options]
Stands in for a VK-M50 mixer (UDP) and for the datacenter service (TCP, probe).
Listens on loopback only unless --allow-nonlocal is given with another address.

  --address A         address to listen on (127.0.0.1)
  --allow-nonlocal    accept an --address outside 127.0.0.0/8
  --port P            UDP port (8086; 0 picks a free port)
  --name TEXT         device name in identity replies and DEVNAME ("VK-M50 SIM";
                      "unnamed" is the name of a mixer never named)
  --product N         product code in identity replies (0xE002)
  --revision N        protocol revision in identity replies (0x26)
  --password TEXT     password for lock and password changes (empty)
  --reset-code N      value of id 56 that confirms a factory reset (any value)
  --datacenter        act as the datacenter: answer the probe on UDP and accept
                      TCP connections
  --tcp-port P        datacenter TCP port (8087; 0 picks a free port)
  --probe-reply       answer the datacenter probe without the TCP service
  --serial            create a pseudo-terminal serial line and print its path
  --serial-link PATH  also make PATH a symbolic link to that line
  --control-port P    also take control commands on TCP 127.0.0.1:P (0 = any)
  --no-stdin          take no commands from standard input (else EOF quits)
  --meters MS         meter animation period (100; 0 keeps them still)
  --push-meters       push meter values to clients at every meter step
  --script ID:MS      push a moving value of ID every MS ms (e.g. 72:100)
  --quiet-media       no periodic media player status frames
  --media-status      periodic media player status frames (undoes --quiet-media)
  --loss P --dup P --reorder P --corrupt P
                      fault probabilities (0 .. 1) for every frame sent
  --delay MS          send every frame MS ms late
  --seed N            seed of the fault injector (1)
  --client-timeout MS forget a silent UDP or serial peer after MS ms (10000)
  --verbose           log every received frame on standard error
  --help              this text

Once listening it prints one line "ready udp=A:P [tcp=A:P] [serial=PATH]
[control=A:P]" on standard output and then answers control commands, one per
line ("help" lists them), with one line each starting "ok" or "error".
)";
}

} // namespace vk::sim
