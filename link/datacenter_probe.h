// Looks for the datacenter service on this computer: a read request for id 0
// sent from 127.0.0.1:1080 to 127.0.0.1:8086, answered by any good frame.
#pragma once

#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>
#include <cstdint>
#include <functional>

namespace vk {

// 80 05 06 00 00 13 C5: a read request for id 0.
extern const uint8_t datacenter_probe_frame[7];

struct probe_endpoints {
    QHostAddress local{QHostAddress::LocalHost};
    quint16 local_port = 1080;
    QHostAddress target{QHostAddress::LocalHost};
    quint16 target_port = 8086;
};

// The start-up probe: up to three attempts, each waiting 100 ms for a reply.
// False when the socket cannot be bound or nothing answered.
bool probe_datacenter(const probe_endpoints& endpoints = {});

// The start-up probe on the event loop, so the window can paint while it
// runs: the same three attempts of 100 ms, then `done` with the result (false
// at once when the socket cannot be bound).
class datacenter_search {
public:
    using done_fn = std::function<void(bool found)>;

    void start(done_fn done, const probe_endpoints& endpoints = {});
    bool running() const { return done_ != nullptr; }

private:
    void attempt();
    void read_replies();
    void finish(bool found);

    probe_endpoints endpoints_;
    QUdpSocket socket_;
    QTimer wait_;
    done_fn done_;
    int attempts_ = 0;
};

// The "-wdc" wait: probes every 200 ms until three replies were accepted,
// pausing 200 ms after each; no time limit. False only when the socket cannot
// be bound.
bool wait_for_datacenter(const probe_endpoints& endpoints = {});

} // namespace vk
