/*
 * Accepts TCP connections and makes each one a client of the hub. After listen() succeeds,
 * accept_pending() wraps each new socket in a tcp_client, hands that to the hub and ties the
 * socket's signals to it. Received bytes go to hub_.on_bytes(), outgoing ones leave through
 * write_raw(), and a disconnect takes the client out of the hub.
 */
#include "tools/sim/tcp_server.h"

#include <QTcpSocket>

#include <memory>

namespace vk::sim {

namespace {

class tcp_client : public client {
public:
    tcp_client(int id, fault_injector& faults, QTcpSocket* socket)
        : client(id, faults), socket_(socket),
          name_("tcp:" + socket->peerAddress().toString().toStdString() + ":" +
                std::to_string(socket->peerPort())) {
        // Moves the socket from the QTcpServer to this client, so it is deleted together with the
        // client.
        socket_->setParent(this);
        heard = true;
    }

    std::string describe() const override { return name_; }
    bool expires() const override { return false; }
    QTcpSocket* socket() const { return socket_; }

protected:
    void write_raw(const bytes& data) override {
        // Data for a socket that is closing or closed is dropped.
        if (socket_->state() == QAbstractSocket::ConnectedState)
            socket_->write(reinterpret_cast<const char*>(data.data()),
                           static_cast<qint64>(data.size()));
    }

private:
    QTcpSocket* socket_;
    // Taken once at construction, because a socket no longer knows its peer after it disconnects.
    std::string name_;
};

} // namespace

bool tcp_server::listen(const QHostAddress& address, quint16 port, std::string& error) {
    if (!server_.listen(address, port)) {
        error = "TCP " + address.toString().toStdString() + ":" + std::to_string(port) + ": " +
                server_.errorString().toStdString();
        return false;
    }
    connect(&server_, &QTcpServer::newConnection, this, [this] { accept_pending(); });
    return true;
}

void tcp_server::accept_pending() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        auto owned = std::make_unique<tcp_client>(hub_.next_client_id(), hub_.faults(), socket);
        client* c = hub_.add(std::move(owned));
        log_.line("client " + c->describe() + " connected");
        // The client is the context object, so the connection ends with it and the lambda cannot
        // run with a dangling `c`. TCP has no message borders: one read may bring part of a
        // message or several.
        connect(socket, &QTcpSocket::readyRead, c, [this, c, socket] {
            const QByteArray data = socket->readAll();
            hub_.on_bytes(*c, reinterpret_cast<const uint8_t*>(data.constData()),
                          static_cast<size_t>(data.size()));
        });
        connect(socket, &QTcpSocket::disconnected, c, [this, c] { hub_.remove(c); });
    }
}

} // namespace vk::sim
