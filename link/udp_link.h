// UDP to the chosen mixer: one datagram per frame to the peer's port 8086.
// Only datagrams from the chosen mixer's address enter the byte queue, from
// whatever port it answers; those of any other sender are dropped and told
// to the drop listener. Nothing is sent, and nothing taken in, while no peer
// is chosen.
#pragma once

#include <QUdpSocket>

#include "link/queued_link.h"

namespace vk {

class udp_link : public queued_link {
public:
    udp_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake,
             uint16_t peer_port = udp_peer_port);

    // False when the socket could not be set up; such a link neither sends nor
    // receives.
    bool is_open() const { return open_; }
    uint16_t local_port() const override { return socket_.localPort(); }

    int send(const uint8_t* frame, size_t len) override;
    void close() override;
    void set_peer(uint32_t ipv4) override { peer_ = ipv4; }
    uint32_t peer() const override { return peer_; }
    void set_peer_port(uint16_t port) override { peer_port_ = port; }
    uint16_t peer_port() const override { return peer_port_; }
    void set_drop_listener(drop_listener listener) override { on_drop_ = std::move(listener); }

private:
    void read_datagrams();

    QUdpSocket socket_;
    uint16_t peer_port_;
    uint32_t peer_ = 0;
    bool open_ = false;
    drop_listener on_drop_;
};

} // namespace vk
