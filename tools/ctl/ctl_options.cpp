/*
 * Reads the command line from left to right: options come first, and the first word that does not
 * start with "--" begins the command, which takes all the words after it. Options with a value go
 * through a table of setters that write into ctl_options, so a later option overrides an earlier
 * one. The numeric setters share parse_number, which the command makers use too.
 */
#include "tools/ctl/ctl_options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

#include "model/app_state.h"
#include "tools/common/valued_option.h"

namespace vk::ctl {

namespace {

using setter = std::function<bool(ctl_options&, const std::string&)>;

// A setter returns false to refuse its value. The numeric ones parse into a local first, so a
// refused number leaves the option as it was.
const std::map<std::string, setter>& valued_options() {
    static const std::map<std::string, setter> table = {
        {"--link",
         [](ctl_options& o, const std::string& v) {
             const int type = link_type_from_name(v);
             // Only the three transports ctl_session can describe and open pass; any other type
             // the name lookup yields is refused.
             if (type != link_udp && type != link_tcp && type != link_serial) return false;
             o.link.link_type = type;
             return true;
         }},
        {"--peer",
         [](ctl_options& o, const std::string& v) {
             o.peer = v;
             return !v.empty();
         }},
        {"--port",
         [](ctl_options& o, const std::string& v) {
             long n = 0;
             // 0 is refused because a port of 0 means the default port of the chosen transport.
             if (!parse_number(v, 1, 65535, n)) return false;
             o.port = static_cast<int>(n);
             return true;
         }},
        {"--serial",
         [](ctl_options& o, const std::string& v) {
             o.link.serial_port = v;
             // The last of --serial and --link decides: "--serial DEV --link udp" ends up as UDP,
             // the other order as serial.
             o.link.link_type = link_serial;
             return !v.empty();
         }},
        {"--baud",
         [](ctl_options& o, const std::string& v) {
             long n = 0;
             if (!parse_number(v, 1, 4000000, n)) return false;
             o.link.serial_baud = static_cast<int>(n);
             return true;
         }},
        {"--timeout",
         [](ctl_options& o, const std::string& v) {
             long n = 0;
             // At most one day, 86400000 ms, which fits an int. 0 is let through as "no limit",
             // while -1, the mark for "not given", cannot be typed because parse_number refuses a
             // minus sign.
             if (!parse_number(v, 0, 24L * 3600 * 1000, n)) return false;
             o.timeout_ms = static_cast<int>(n);
             return true;
         }},
    };
    return table;
}

} // namespace

bool parse_number(const std::string& text, long min, long max, long& value) {
    // strtol would accept a leading sign or space, so these are turned away first.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    // The base is chosen here and not left to strtol, so a leading zero does not mean octal: "010"
    // is 10 and "0x10" is 16. A bare "0x" is too short for hex, is read as decimal, stops at the
    // "x" and is refused.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, hex ? 16 : 10);
    // errno catches a number too large for a long, and the test of *end catches trailing
    // characters, as in "12x". `value` is written only after all checks, so callers keep their old
    // value on failure.
    if (errno != 0 || *end != '\0' || end == text.c_str() + (hex ? 2 : 0)) return false;
    if (n < min || n > max) return false;
    value = n;
    return true;
}

options_result parse_options(const std::vector<std::string>& args, const link_config& defaults) {
    options_result r;
    r.options.link = defaults;
    // The installation settings may name a transport this tool does not offer; the run then starts
    // from UDP, which --link or --serial can still change.
    if (r.options.link.link_type != link_udp && r.options.link.link_type != link_tcp &&
        r.options.link.link_type != link_serial)
        r.options.link.link_type = link_udp;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // rfind with position 0 matches only at the start of the word. An option placed after the
        // command is therefore an argument of that command: in "get 5 --verbose" the last word
        // goes to get.
        if (arg.rfind("--", 0) != 0) break;
        if (arg == "--help") {
            r.options.help = true;
            // Returns with no command and no error, so the caller has to test `help` before it
            // looks for a command.
            return r;
        }
        if (arg == "--verbose") {
            r.options.verbose = true;
            continue;
        }
        if (!tools::take_valued_option(valued_options(), args, i, r.options, r.error)) return r;
    }
    // i stands on the command word, or at args.size() when there were only options, which leaves
    // the command empty.
    r.options.command.assign(args.begin() + static_cast<long>(i), args.end());
    if (r.options.command.empty()) r.error = "no command given";
    return r;
}

const char* usage_text() {
    return R"(usage: vkm50ctl [options] COMMAND [ARGS...]
Talks to a VK-M50 mixer (or the datacenter service) through the same protocol
engine and transports as the surface program.

options:
  --link udp|tcp|serial  transport (VKM50_LINK, else udp)
  --peer ADDR            mixer address for UDP, datacenter address for TCP
                         (127.0.0.1)
  --port N               UDP port of the mixer (8086) or TCP port of the
                         datacenter (8087); also the port discover asks
  --serial DEV           serial device; implies --link serial
                         (VKM50_SERIAL_PORT)
  --baud N               serial bit rate (VKM50_SERIAL_BAUD, else 128000)
  --timeout MS           give up after MS ms; 0: never (5000; recall and save
                         8000, scene 20000, media 60000, watch never)
  --verbose              progress on standard error
  --help                 this text

commands:
  discover               ask the addresses of VKM50_DISCOVERY (else every
                         adapter's broadcast address) for mixers; prints
                         "ADDRESS NAME" lines
  get ID...              read parameters; prints "ID,VALUE" lines
  set ID=VALUE...        write parameters (raw values, decimal or 0x hex);
                         fails when one is not acknowledged
  dump                   read the whole table; prints "ID,VALUE" lines for ids
                         0 ... 2618, then "read finished!"
  watch                  print "ID,VALUE" for every change the mixer pushes
                         until interrupted or --timeout
  recall N               recall mode N (1 ... 16)
  save N                 save the mixer's state as mode N
  names                  read the mode and channel names; prints "mode,N,NAME"
                         and "channel,SLOT,NAME" lines
  name mode N TEXT       rename mode N (1 ... 16)
  name channel SLOT TEXT rename channel-name slot SLOT (0 ... 63)
  kv TEXT                key=value text: when every value is empty a query
                         (prints the answer lines), otherwise a command
                         (prints the result lines; fails unless RESULT=OK);
                         "\n" in TEXT separates lines
  scene export N FILE    read mode N into the scene file FILE
  scene import FILE N    write the scene file FILE into mode N
  media ls               list the files on the player's USB disk, depth first

exit status: 0 done, 1 refused or failed, 2 bad command line, 3 time-out (no
answer), 4 link error (connection refused, serial port, foreign device).
)";
}

} // namespace vk::ctl
