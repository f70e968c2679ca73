// The datacenter's TCP service: each connection is a client that hears pushes,
// panel events and media status from the moment it connects.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <string>

#include "tools/sim/client_hub.h"

namespace vk::sim {

class tcp_server : public QObject {
public:
    tcp_server(client_hub& hub, sim_log& log) : hub_(hub), log_(log) {}

    bool listen(const QHostAddress& address, quint16 port, std::string& error);
    quint16 port() const { return server_.serverPort(); }

private:
    void accept_pending();

    client_hub& hub_;
    sim_log& log_;
    QTcpServer server_;
};

} // namespace vk::sim
