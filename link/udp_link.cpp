#include "link/udp_link.h"

#include <QHostAddress>

namespace vk {

udp_link::udp_link(const link_flags& dumps, clock_source& clock, std::function<void()> wake,
                   uint16_t peer_port)
    : queued_link(dumps, clock, std::move(wake)), peer_port_(peer_port) {
    // Any local port: the mixer answers to wherever the requests came from.
    open_ = socket_.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    if (open_)
        QObject::connect(&socket_, &QUdpSocket::readyRead, &socket_, [this] { read_datagrams(); });
}

void udp_link::read_datagrams() {
    char buf[link_buffer_size];
    QHostAddress sender;
    quint16 sender_port = 0;
    while (socket_.hasPendingDatagrams()) {
        // A longer datagram is cut to the receive buffer.
        const qint64 n = socket_.readDatagram(buf, sizeof buf, &sender, &sender_port);
        if (n <= 0) continue;
        // Without a chosen mixer whatever comes is stale or stray: dropped
        // without a word (the previous mixer may still be answering).
        if (peer_ == 0) continue;
        if (sender.toIPv4Address() != peer_) {
            if (on_drop_)
                on_drop_(sender.toString().toStdString() + ":" + std::to_string(sender_port));
            continue;
        }
        enqueue(reinterpret_cast<const uint8_t*>(buf), static_cast<size_t>(n));
    }
}

int udp_link::send(const uint8_t* frame, size_t len) {
    if (!open_) return -1;
    if (peer_ == 0) return 0;
    const qint64 n =
        socket_.writeDatagram(reinterpret_cast<const char*>(frame), static_cast<qint64>(len),
                              QHostAddress(peer_), peer_port_);
    return static_cast<int>(n);
}

void udp_link::close() {
    socket_.close();
    open_ = false;
}

} // namespace vk
