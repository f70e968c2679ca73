// One peer of the simulator: a UDP sender, a TCP connection or the serial line.
// Every frame sent to it passes the fault injector; its received bytes are cut
// into frames by its own reader; pushes to it wait for its echo.
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>

#include "tools/sim/fault_injector.h"
#include "tools/sim/frame_reader.h"
#include "tools/sim/push_tracker.h"

namespace vk::sim {

class client : public QObject {
public:
    client(int id, fault_injector& faults);

    int id() const { return id_; }
    virtual std::string describe() const = 0;
    virtual bool serial() const { return false; }
    virtual bool probe_port() const { return false; }
    // Whether silence makes the hub forget this client (datagram peers).
    virtual bool expires() const { return true; }

    // Sends one frame through the fault injector.
    void send(const bytes& frame);

    frame_reader& reader() { return reader_; }
    push_tracker& pushes() { return pushes_; }
    uint64_t last_heard_ms = 0;
    bool heard = false; // has sent a frame other than a scan or probe
    uint64_t frames_in = 0;
    uint64_t frames_out = 0;

protected:
    virtual void write_raw(const bytes& data) = 0;

private:
    void deliver(const bytes& data);
    void flush_held();

    int id_;
    fault_injector& faults_;
    frame_reader reader_;
    push_tracker pushes_;
    std::optional<bytes> held_;
};

} // namespace vk::sim
