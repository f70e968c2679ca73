/*
 * Turns text arriving on standard input or a TCP connection into command lines and sends back one
 * answer per line. Each source has its own buffer, and run_lines() cuts the complete lines out of
 * it, so a command may arrive in several pieces. The quit callback runs after a quit command or
 * when standard input ends, but not when a TCP connection closes.
 */
#include "tools/sim/control_channel.h"

#include <QTcpSocket>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vk::sim {

namespace {

void print_line(const std::string& text) {
    std::fprintf(stdout, "%s\n", text.c_str());
    // Flushed per line, as output to a pipe would otherwise sit in the buffer while the reader
    // waits for it.
    std::fflush(stdout);
}

} // namespace

void control_channel::run_lines(std::string& buffer,
                                const std::function<void(const std::string&)>& reply) {
    // With "get 5\nge" in the buffer, "get 5" runs and "ge" stays for the next read.
    for (size_t end; (end = buffer.find('\n')) != std::string::npos;) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        reply(commands_.execute(line));
        if (commands_.quit_requested()) {
            quit_();
            return;
        }
    }
}

void control_channel::read_stdin() {
    stdin_notifier_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(stdin_notifier_.get(), &QSocketNotifier::activated, this,
            [this] { read_stdin_chunk(); });
}

void control_channel::read_stdin_chunk() {
    char buf[1024];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) { // end of input: whoever drove the simulator is gone
        stdin_notifier_->setEnabled(false);
        quit_();
        return;
    }
    stdin_buffer_.append(buf, static_cast<size_t>(n));
    run_lines(stdin_buffer_, print_line);
}

bool control_channel::listen(const QHostAddress& address, quint16 port, std::string& error) {
    if (!server_.listen(address, port)) {
        error = "control port: " + server_.errorString().toStdString();
        return false;
    }
    connect(&server_, &QTcpServer::newConnection, this, [this] { accept_pending(); });
    return true;
}

void control_channel::accept_pending() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        // Shared with the readyRead lambda, which keeps the buffer alive as long as that
        // connection exists.
        auto buffer = std::make_shared<std::string>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            const QByteArray data = socket->readAll();
            buffer->append(data.constData(), static_cast<size_t>(data.size()));
            run_lines(*buffer, [socket](const std::string& answer) {
                socket->write((answer + "\n").c_str());
                socket->flush();
            });
        });
    }
}

} // namespace vk::sim
