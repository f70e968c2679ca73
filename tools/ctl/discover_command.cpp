// discover: the device scan, without opening a link.
#include "link/device_scan.h"
#include "tools/ctl/ctl_commands.h"
#include "tools/ctl/ctl_session.h"

namespace vk::ctl {

namespace {

// Works without the engine: needs_link() is false, so the session opens no link and host() stays
// null. The found mixers are printed together when the scan reports its end, and that callback
// also ends the run.
class discover_command : public ctl_command {
public:
    bool needs_link() const override { return false; }

    void start(ctl_session& s) override {
        // --port replaces the port asked on each target; 0 means it was not given.
        const uint16_t port =
            s.options().port != 0 ? static_cast<uint16_t>(s.options().port) : udp_peer_port;
        const auto announce = [&s](const std::string& address) { s.note("discover " + address); };
        const auto done = [&s](const std::vector<discovered_device>& devices) {
            for (const discovered_device& d : devices) {
                const std::string name = device_display_name(d.name);
                s.print(ipv4_text(d.ipv4) + (name.empty() ? "" : " " + name));
            }
            // An empty result counts as a time-out, so scripts can tell it from success by the
            // exit status.
            if (devices.empty())
                s.fail(exit_timeout, "no mixer answered");
            else
                s.finish(exit_ok);
        };
        // When the scan cannot start, the run is ended here and not left to `done`.
        if (!scan_.start(device_scan_targets(), done, announce, port))
            s.fail(exit_link, "cannot open a UDP socket for the scan");
    }

private:
    // A member and not a local of start(), so that it lives on after start() returns.
    device_scan scan_;
};

} // namespace

std::unique_ptr<ctl_command> make_discover(const command_args& args, std::string& error) {
    if (!args.empty()) {
        error = "discover takes no arguments (set VKM50_DISCOVERY to choose addresses)";
        return nullptr;
    }
    return std::make_unique<discover_command>();
}

} // namespace vk::ctl
