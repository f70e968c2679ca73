#include "link/qt_stream_socket.h"

namespace vk {

qt_stream_socket::qt_stream_socket(const QHostAddress& host, uint16_t port,
                                   std::function<void()> wake)
    : host_(host), port_(port) {
    // Data, and every change of the connection's state, run the engine.
    auto run = [wake = std::move(wake)] {
        if (wake) wake();
    };
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, run);
    QObject::connect(&socket_, &QTcpSocket::stateChanged, &socket_, run);
}

bool qt_stream_socket::start_connect() {
    socket_.abort();
    socket_.connectToHost(host_, port_);
    open_ = true;
    return true;
}

int qt_stream_socket::connect_result() {
    switch (socket_.state()) {
    case QAbstractSocket::ConnectedState:
        return 1;
    case QAbstractSocket::UnconnectedState:
        return -1;
    default:
        return 0;
    }
}

int qt_stream_socket::receive(uint8_t* buf, size_t capacity) {
    // Data that arrived before the peer closed is delivered first.
    if (socket_.bytesAvailable() > 0) {
        const qint64 n = socket_.read(reinterpret_cast<char*>(buf), static_cast<qint64>(capacity));
        return n > 0 ? static_cast<int>(n) : -1;
    }
    return socket_.state() == QAbstractSocket::ConnectedState ? 0 : -1;
}

int qt_stream_socket::write(const uint8_t* data, size_t len) {
    // Qt would keep data written while connecting and send it late; a frame
    // that cannot go out now is not sent at all.
    if (socket_.state() != QAbstractSocket::ConnectedState) return -1;
    const qint64 n = socket_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(len));
    socket_.flush();
    return static_cast<int>(n);
}

void qt_stream_socket::close() {
    socket_.abort();
    open_ = false;
}

} // namespace vk
