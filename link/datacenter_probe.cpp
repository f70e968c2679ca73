/*
 * Sends a fixed probe frame over UDP and takes a datagram that passes the frame check as proof
 * that the service is there. The blocking functions share one send-and-wait step and hold up their
 * thread, while the search class spreads the same work over a timer and the socket's ready signal.
 * In the search, the timer drives the retries, and a good reply or the last timeout ends it
 * through one common finish.
 */
#include "link/datacenter_probe.h"

#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include "link/frame_codec.h"

namespace vk {

namespace {

constexpr int probe_attempts = 3;
constexpr int probe_wait_ms = 100;
constexpr int wait_replies = 3;
constexpr int wait_reply_ms = 200;
constexpr int wait_pause_ms = 200;
// Bytes of a reply that are looked at.
constexpr qint64 reply_max = 16;

// Sends the probe and waits up to `wait_ms` for one datagram; true when it is
// a good frame. A socket error ends the wait early; the rest of the time is
// then slept, so a failing socket never makes the probe spin.
bool probe_once(QUdpSocket& socket, const probe_endpoints& endpoints, int wait_ms) {
    QElapsedTimer waited;
    waited.start();
    socket.writeDatagram(reinterpret_cast<const char*>(datacenter_probe_frame),
                         sizeof datacenter_probe_frame, endpoints.target, endpoints.target_port);
    if (!socket.waitForReadyRead(wait_ms)) {
        if (waited.elapsed() < wait_ms)
            QThread::msleep(static_cast<unsigned long>(wait_ms - waited.elapsed()));
        // With no datagram, a full `wait_ms` has passed by here. A damaged datagram ends the
        // attempt sooner, through the check below.
        return false;
    }
    uint8_t reply[reply_max];
    // Only the first 16 bytes are kept, so the CRC must lie within them: L = 14 (14 + 2 = 16
    // bytes) still fits, L = 15 does not.
    const qint64 n = socket.readDatagram(reinterpret_cast<char*>(reply), reply_max);
    return n > 0 && frame_check_datagram(reply, static_cast<size_t>(n));
}

} // namespace

const uint8_t datacenter_probe_frame[7] = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};

bool probe_datacenter(const probe_endpoints& endpoints) {
    QUdpSocket socket;
    if (!socket.bind(endpoints.local, endpoints.local_port)) return false;
    for (int attempt = 0; attempt < probe_attempts; ++attempt)
        if (probe_once(socket, endpoints, probe_wait_ms)) return true;
    return false;
}

void datacenter_search::start(done_fn done, const probe_endpoints& endpoints) {
    endpoints_ = endpoints;
    done_ = std::move(done);
    attempts_ = 0;
    if (!socket_.bind(endpoints.local, endpoints.local_port)) {
        // Here `done` runs before start() returns.
        finish(false);
        return;
    }
    wait_.setSingleShot(true);
    QObject::connect(&wait_, &QTimer::timeout, [this] { attempt(); });
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { read_replies(); });
    attempt();
}

void datacenter_search::attempt() {
    // Reached on the timeout after the third send, so a search without an answer ends about 300 ms
    // after it began.
    if (attempts_ == probe_attempts) {
        finish(false);
        return;
    }
    ++attempts_;
    socket_.writeDatagram(reinterpret_cast<const char*>(datacenter_probe_frame),
                          sizeof datacenter_probe_frame, endpoints_.target, endpoints_.target_port);
    wait_.start(probe_wait_ms);
}

void datacenter_search::read_replies() {
    while (socket_.hasPendingDatagrams()) {
        uint8_t reply[reply_max];
        const qint64 n = socket_.readDatagram(reinterpret_cast<char*>(reply), reply_max);
        // A damaged datagram is skipped and leaves the timer running, so the current attempt keeps
        // its full wait.
        if (running() && n > 0 && frame_check_datagram(reply, static_cast<size_t>(n))) {
            finish(true);
            return;
        }
    }
}

void datacenter_search::finish(bool found) {
    wait_.stop();
    socket_.close();
    // The callback is taken out and `done_` cleared before the call, so running() is already false
    // inside it.
    done_fn done = std::move(done_);
    done_ = nullptr;
    if (done) done(found);
}

bool wait_for_datacenter(const probe_endpoints& endpoints) {
    QUdpSocket socket;
    if (!socket.bind(endpoints.local, endpoints.local_port)) return false;
    // Only a good reply moves the count, and failures in between do not reset it.
    for (int accepted = 0; accepted < wait_replies;) {
        if (!probe_once(socket, endpoints, wait_reply_ms)) continue;
        ++accepted;
        QThread::msleep(wait_pause_ms);
    }
    return true;
}

} // namespace vk
