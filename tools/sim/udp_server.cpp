/*
 * Receives datagrams on one bound socket and sorts them into hub clients by sender. read_pending()
 * filters the senders, client_for() finds or creates the client, and the payload goes to the hub.
 * The text from udp_name() is the key that ties a sender to its client, so the lookup and
 * describe() must build it alike.
 */
#include "tools/sim/udp_server.h"

#include <QNetworkDatagram>

#include <memory>

namespace vk::sim {

namespace {

// The port the program's datacenter probe is sent from.
constexpr quint16 probe_source_port = 1080;

std::string udp_name(const QHostAddress& address, quint16 port) {
    return "udp:" + address.toString().toStdString() + ":" + std::to_string(port);
}

class udp_client : public client {
public:
    udp_client(int id, fault_injector& faults, QUdpSocket& socket, QHostAddress address,
               quint16 port)
        : client(id, faults), socket_(socket), address_(std::move(address)), port_(port) {}

    std::string describe() const override { return udp_name(address_, port_); }
    bool probe_port() const override { return port_ == probe_source_port; }

protected:
    void write_raw(const bytes& data) override {
        socket_.writeDatagram(reinterpret_cast<const char*>(data.data()),
                              static_cast<qint64>(data.size()), address_, port_);
    }

private:
    // The server's own socket, shared by its clients, so replies leave from the port the sender
    // wrote to; it must outlive them.
    QUdpSocket& socket_;
    QHostAddress address_;
    quint16 port_;
};

bool is_loopback(const QHostAddress& a) {
    return a.isLoopback();
}

} // namespace

bool udp_server::listen(const QHostAddress& address, quint16 port, bool nonlocal_peers,
                        std::string& error) {
    // Set before the socket is bound, so the sender filter is in place for the first datagram.
    nonlocal_peers_ = nonlocal_peers;
    if (!socket_.bind(address, port)) {
        error = "UDP " + address.toString().toStdString() + ":" + std::to_string(port) + ": " +
                socket_.errorString().toStdString();
        return false;
    }
    connect(&socket_, &QUdpSocket::readyRead, this, [this] { read_pending(); });
    return true;
}

void udp_server::read_pending() {
    // The loop must empty the socket: Qt does not signal readyRead again while a datagram is left
    // unread.
    while (socket_.hasPendingDatagrams()) {
        const QNetworkDatagram d = socket_.receiveDatagram();
        if (!d.isValid()) continue;
        // Checked before client_for(), so a refused sender never becomes a client.
        if (!nonlocal_peers_ && !is_loopback(d.senderAddress())) continue;
        // Keeps the payload alive while the hub reads it through a raw pointer.
        const QByteArray data = d.data();
        client* c = client_for(d.senderAddress(), static_cast<quint16>(d.senderPort()));
        hub_.on_bytes(*c, reinterpret_cast<const uint8_t*>(data.constData()),
                      static_cast<size_t>(data.size()));
    }
}

client* udp_server::client_for(const QHostAddress& address, quint16 port) {
    if (client* known = hub_.find(udp_name(address, port))) return known;
    return hub_.add(
        std::make_unique<udp_client>(hub_.next_client_id(), hub_.faults(), socket_, address, port));
}

} // namespace vk::sim
