// Where control commands come from: standard input (answers on standard
// output; end of input quits) and, optionally, TCP connections on a loopback
// port (answers on the same connection).
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <string>

#include "tools/sim/control_commands.h"

namespace vk::sim {

class control_channel : public QObject {
public:
    control_channel(control_commands& commands, std::function<void()> quit)
        : commands_(commands), quit_(std::move(quit)) {}

    void read_stdin();
    bool listen(const QHostAddress& address, quint16 port, std::string& error);
    quint16 port() const { return server_.serverPort(); }

private:
    // Runs every complete line in `buffer` and hands each answer to `reply`.
    void run_lines(std::string& buffer, const std::function<void(const std::string&)>& reply);
    void read_stdin_chunk();
    void accept_pending();

    control_commands& commands_;
    std::function<void()> quit_;
    std::unique_ptr<QSocketNotifier> stdin_notifier_;
    std::string stdin_buffer_;
    QTcpServer server_;
};

} // namespace vk::sim
