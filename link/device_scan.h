// One device scan on the event loop: the identity request to UDP port 8086 of
// each target, a 200 ms pause, then replies until none has come for 200 ms.
// Replies from addresses the scan did not ask, from other products or
// revisions, repeats from one address and anything after the scan are left
// out.
#pragma once

#include <QTimer>
#include <QUdpSocket>
#include <functional>
#include <string>
#include <vector>

#include "link/discovery.h"
#include "link/link_port.h"

namespace vk {

constexpr int scan_pause_ms = 200;
constexpr int scan_silence_ms = 200;

// The targets of a scan on this computer: VKM50_DISCOVERY when set, else the
// broadcast address of every IPv4 adapter.
std::vector<std::string> device_scan_targets();

class device_scan {
public:
    using finished_fn = std::function<void(const std::vector<discovered_device>&)>;
    // Called with each target address before its request goes out.
    using announce_fn = std::function<void(const std::string& address)>;

    device_scan();

    // Starts a scan; `done` runs once with the mixers found, in order of
    // arrival. Targets are "a.b.c.d" (asked on `port`) or "a.b.c.d:port";
    // others are skipped. False (and no callback) when the socket cannot be
    // opened or a scan is running.
    bool start(const std::vector<std::string>& targets, finished_fn done,
               announce_fn announce = nullptr, uint16_t port = udp_peer_port);
    bool running() const { return running_; }

private:
    void read_replies();
    void finish();

    QUdpSocket socket_;
    QTimer pause_;
    QTimer silence_;
    device_table found_;
    std::vector<scan_target> asked_;
    finished_fn done_;
    bool running_ = false;
};

} // namespace vk
