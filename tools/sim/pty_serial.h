// The serial line: a pseudo-terminal in raw mode whose other end (the printed
// device path) a client opens as its serial port.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>
#include <string>

#include "tools/sim/client_hub.h"

namespace vk::sim {

class pty_serial : public QObject {
public:
    pty_serial(client_hub& hub, sim_log& log) : hub_(hub), log_(log) {}
    ~pty_serial() override;

    // Creates the line; with a non-empty `link_path`, also a symbolic link to it.
    bool open(const std::string& link_path, std::string& error);
    const std::string& path() const { return path_; }

private:
    void read_available();

    client_hub& hub_;
    sim_log& log_;
    int master_ = -1;
    int slave_ = -1; // kept open so the line stays up while no client has it open
    std::string path_;
    std::string link_path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    client* client_ = nullptr;
};

} // namespace vk::sim
