// The TCP transport's socket on QTcpSocket. Connecting and receiving run in
// the event loop; the state machine only looks at the result. Received data
// wakes the engine.
#pragma once

#include <QHostAddress>
#include <QTcpSocket>
#include <functional>

#include "link/stream_socket.h"

namespace vk {

class qt_stream_socket : public stream_socket {
public:
    qt_stream_socket(const QHostAddress& host, uint16_t port, std::function<void()> wake);

    bool start_connect() override;
    int connect_result() override;
    int receive(uint8_t* buf, size_t capacity) override;
    int write(const uint8_t* data, size_t len) override;
    bool is_open() const override { return open_; }
    void close() override;

private:
    QTcpSocket socket_;
    QHostAddress host_;
    uint16_t port_;
    bool open_ = false;
};

} // namespace vk
