// The mixer's UDP port: every sender address and port is a client of its own.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <string>

#include "tools/sim/client_hub.h"

namespace vk::sim {

class udp_server : public QObject {
public:
    udp_server(client_hub& hub, sim_log& log) : hub_(hub), log_(log) {}

    // Binds the port; `nonlocal_peers` lets senders outside 127.0.0.0/8 in.
    bool listen(const QHostAddress& address, quint16 port, bool nonlocal_peers, std::string& error);
    quint16 port() const { return socket_.localPort(); }

private:
    void read_pending();
    client* client_for(const QHostAddress& address, quint16 port);

    client_hub& hub_;
    sim_log& log_;
    QUdpSocket socket_;
    bool nonlocal_peers_ = false;
};

} // namespace vk::sim
