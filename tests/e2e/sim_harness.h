// Test harness for end-to-end tests against vkm50-sim: the simulator as a child
// process on free loopback ports, driven over its control channel, and raw peers
// that speak frames to it over UDP, TCP or its serial line.
#pragma once

#include <QHostAddress>
#include <QIODevice>
#include <QProcess>
#include <QStringList>
#include <QUdpSocket>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "link/ring_buffer.h"

namespace vk::test {

using bytes = std::vector<uint8_t>;

// How long a test waits for something the simulator must send.
constexpr int answer_timeout_ms = 3000;

bytes frame(uint8_t cmd, const bytes& payload);
bytes text_frame(uint8_t cmd, const std::string& text);
bytes payload_of(const bytes& frame);
std::string text_of(const bytes& frame);
bytes be16(std::initializer_list<uint16_t> words);
// (id, value) pairs of a frame's payload.
std::vector<std::pair<uint16_t, uint16_t>> pairs_of(const bytes& frame);
// What the simulator's "crc" command answers for `values` (param_count words):
// CRC-16 over the words, low byte first, with the meters as 0.
uint16_t sim_table_checksum(const std::vector<uint16_t>& values);

// A loopback address of this test process, so parallel tests can each bind the
// probe's fixed source port.
QHostAddress own_loopback_address();

class sim_process {
public:
    // Starts the simulator; UDP (and TCP with --datacenter) on free ports unless
    // `args` give "--port" (or "--tcp-port"). Its standard error goes to
    // `error_file` when one is named, else to this process's.
    explicit sim_process(const QStringList& args = {}, const QString& error_file = {});
    ~sim_process();

    bool ready() const { return ready_; }
    quint16 udp_port() const { return udp_port_; }
    quint16 tcp_port() const { return tcp_port_; }
    const QString& serial_path() const { return serial_path_; }

    // Sends one control command and returns its answer line ("ok ..." or "error ...").
    std::string command(const std::string& line);

private:
    std::string read_line();

    QProcess process_;
    bool ready_ = false;
    quint16 udp_port_ = 0;
    quint16 tcp_port_ = 0;
    QString serial_path_;
};

// A raw client. Received frames queue up until a test takes them.
class sim_peer {
public:
    virtual ~sim_peer() = default;
    virtual void send(const bytes& data) = 0;

    // The first queued or arriving frame with command `cmd`; other frames stay
    // queued. Empty when none arrives in time.
    bytes wait_for(uint8_t cmd, int timeout_ms = answer_timeout_ms);
    // Sends `request`, then a read of `sentinel_id`; returns everything that
    // arrived before the sentinel's answer (so "nothing" needs no timed wait).
    std::vector<bytes> answers_to(const bytes& request, uint16_t sentinel_id = 2617);
    // Drops every queued frame.
    void clear() { queue_.clear(); }

protected:
    // Waits up to `timeout_ms` for data and queues what came; false on time-out.
    virtual bool pump(int timeout_ms) = 0;
    std::deque<bytes> queue_;
};

class udp_peer : public sim_peer {
public:
    explicit udp_peer(quint16 sim_port, const QHostAddress& local = QHostAddress::LocalHost,
                      quint16 local_port = 0);
    bool bound() const { return bound_; }
    void send(const bytes& data) override;
    // Every datagram is queued as it came, damaged ones included.
    std::vector<bytes> take_all() { return {queue_.begin(), queue_.end()}; }

protected:
    bool pump(int timeout_ms) override;

private:
    QUdpSocket socket_;
    quint16 sim_port_;
    bool bound_ = false;
};

// TCP connection or serial line: frames are cut out of the byte stream.
class stream_peer : public sim_peer {
public:
    explicit stream_peer(std::unique_ptr<QIODevice> device);
    QIODevice& device() { return *device_; }
    void send(const bytes& data) override;

protected:
    bool pump(int timeout_ms) override;

private:
    std::unique_ptr<QIODevice> device_;
    std::unique_ptr<ring_buffer> stream_;
};

} // namespace vk::test
