/*
 * Builds link frames and takes them apart, runs the simulator as a child process and plays a raw
 * client against it. A test creates the process object first, whose constructor blocks until the
 * ready line has given the ports or the serial path, and then a peer on one of them. What a peer
 * receives goes one way: pump waits for data and appends frames to queue_, from which wait_for and
 * answers_to take them. The waits are Qt's blocking calls with a time limit, so no event loop has
 * to run.
 */
#include "sim_harness.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>

#include <unistd.h>

#include "link/crc16.h"
#include "link/frame_codec.h"
#include "model/param_desc.h"

namespace vk::test {

namespace {

constexpr int start_timeout_ms = 10000;
constexpr size_t stream_queue_size = 8192;

quint16 port_after(const QString& line, const QString& key) {
    const int at = line.indexOf(key);
    if (at < 0) return 0;
    const QString rest = line.mid(at + key.size()).section(' ', 0, 0);
    return static_cast<quint16>(rest.section(':', -1).toUInt());
}

bool is_answer_to(const bytes& f, uint16_t sentinel_id) {
    // Nine bytes are the smallest frame with one pair: three in front, the pair's four and two at
    // the end.
    if (f.size() < 9 || f[2] != 6) return false;
    for (const auto& [id, value] : pairs_of(f))
        if (id == sentinel_id) return true;
    return false;
}

} // namespace

bytes frame(uint8_t cmd, const bytes& payload) {
    bytes out(payload.size() + frame_overhead);
    out.resize(frame_build(out.data(), out.size(), cmd, payload.data(), payload.size()));
    return out;
}

bytes text_frame(uint8_t cmd, const std::string& text) {
    return frame(cmd, bytes(text.begin(), text.end()));
}

bytes payload_of(const bytes& f) {
    return f.size() < frame_overhead ? bytes() : bytes(f.begin() + 3, f.end() - 2);
}

std::string text_of(const bytes& f) {
    const bytes p = payload_of(f);
    return std::string(p.begin(), p.end());
}

bytes be16(std::initializer_list<uint16_t> words) {
    bytes out;
    for (uint16_t w : words) {
        out.push_back(static_cast<uint8_t>(w >> 8));
        out.push_back(static_cast<uint8_t>(w));
    }
    return out;
}

std::vector<std::pair<uint16_t, uint16_t>> pairs_of(const bytes& f) {
    const bytes p = payload_of(f);
    std::vector<std::pair<uint16_t, uint16_t>> out;
    // High byte first; an incomplete group at the end is left out, so a payload of 6 bytes gives
    // one pair.
    for (size_t i = 0; i + 4 <= p.size(); i += 4)
        out.emplace_back(static_cast<uint16_t>(p[i] << 8 | p[i + 1]),
                         static_cast<uint16_t>(p[i + 2] << 8 | p[i + 3]));
    return out;
}

QHostAddress own_loopback_address() {
    const unsigned pid = static_cast<unsigned>(::getpid());
    return QHostAddress(QString("127.%1.%2.%3")
                            .arg(1 + (pid >> 16) % 254)
                            .arg((pid >> 8) & 0xFF)
                            .arg(1 + pid % 254));
}

uint16_t sim_table_checksum(const std::vector<uint16_t>& values) {
    std::vector<uint8_t> image;
    for (size_t id = 0; id < values.size(); ++id) {
        const uint16_t v = param_is_meter(static_cast<uint16_t>(id)) ? 0 : values[id];
        image.push_back(static_cast<uint8_t>(v));
        image.push_back(static_cast<uint8_t>(v >> 8));
    }
    return crc16(image.data(), image.size());
}

sim_process::sim_process(const QStringList& args, const QString& error_file) {
    // Free ports unless the test chose its own.
    QStringList all = args;
    // Port 0 lets the system choose; the ready line then tells the number.
    if (!args.contains("--port"))
        all << "--port"
            << "0";
    if (args.contains("--datacenter") && !args.contains("--tcp-port"))
        all << "--tcp-port"
            << "0";
    if (error_file.isEmpty())
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process_.setStandardErrorFile(error_file);
    process_.start(VKM50_SIM, all);
    if (!process_.waitForStarted(start_timeout_ms)) return;
    // With no line in time this is empty, so ready_ stays false and the ports 0; tests check
    // ready() first.
    const QString line = QString::fromStdString(read_line());
    ready_ = line.startsWith("ready ");
    udp_port_ = port_after(line, "udp=");
    tcp_port_ = port_after(line, "tcp=");
    const int serial = line.indexOf("serial=");
    if (serial >= 0) serial_path_ = line.mid(serial + 7).section(' ', 0, 0);
}

sim_process::~sim_process() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("quit\n");
    process_.closeWriteChannel();
    // The kill is for a process that outlasts the wait; the second wait lets it end before
    // process_ is destroyed.
    if (!process_.waitForFinished(start_timeout_ms)) {
        process_.kill();
        process_.waitForFinished(start_timeout_ms);
    }
}

std::string sim_process::command(const std::string& line) {
    process_.write((line + "\n").c_str());
    process_.waitForBytesWritten(start_timeout_ms);
    return read_line();
}

std::string sim_process::read_line() {
    QElapsedTimer clock;
    clock.start();
    // Data may arrive with only part of a line, so the wait repeats with the time that is left.
    while (!process_.canReadLine() && clock.elapsed() < start_timeout_ms)
        process_.waitForReadyRead(static_cast<int>(start_timeout_ms - clock.elapsed()));
    return process_.readLine().trimmed().toStdString();
}

// Looks through the queue before it waits, so a frame that came earlier is found even with a
// time-out of 0. Frames under three bytes have no command byte and stay queued.
bytes sim_peer::wait_for(uint8_t cmd, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (it->size() < 3 || (*it)[2] != cmd) continue;
            bytes found = *it;
            queue_.erase(it);
            return found;
        }
        const int left = timeout_ms - static_cast<int>(clock.elapsed());
        if (left <= 0 || !pump(left)) return {};
    }
}

// Relies on answers coming in the order of the requests. Old frames are dropped first so that they
// do not count as answers. The request must not itself read sentinel_id, or its answer would end
// the wait. A missing sentinel answer adds an empty frame, so a test that expects nothing fails
// instead of passing on silence.
std::vector<bytes> sim_peer::answers_to(const bytes& request, uint16_t sentinel_id) {
    queue_.clear();
    send(request);
    send(frame(6, be16({sentinel_id})));
    std::vector<bytes> before;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < answer_timeout_ms) {
        while (!queue_.empty()) {
            bytes f = queue_.front();
            queue_.pop_front();
            if (is_answer_to(f, sentinel_id)) return before;
            before.push_back(f);
        }
        pump(answer_timeout_ms - static_cast<int>(clock.elapsed()));
    }
    before.push_back({}); // marks the missing sentinel answer
    return before;
}

udp_peer::udp_peer(quint16 sim_port, const QHostAddress& local, quint16 local_port)
    : sim_port_(sim_port) {
    bound_ = socket_.bind(local, local_port);
}

void udp_peer::send(const bytes& data) {
    socket_.writeDatagram(reinterpret_cast<const char*>(data.data()),
                          static_cast<qint64>(data.size()), QHostAddress::LocalHost, sim_port_);
}

bool udp_peer::pump(int timeout_ms) {
    if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeout_ms)) return false;
    while (socket_.hasPendingDatagrams()) {
        const QByteArray d = socket_.receiveDatagram().data();
        queue_.emplace_back(d.begin(), d.end());
    }
    return true;
}

stream_peer::stream_peer(std::unique_ptr<QIODevice> device)
    : device_(std::move(device)), stream_(ring_create(stream_queue_size, false)) {}

void stream_peer::send(const bytes& data) {
    device_->write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    device_->waitForBytesWritten(answer_timeout_ms);
}

// True means that bytes came, not that a frame is complete: the callers loop and look at the queue
// again.
bool stream_peer::pump(int timeout_ms) {
    if (device_->bytesAvailable() == 0 && !device_->waitForReadyRead(timeout_ms)) return false;
    const QByteArray data = device_->readAll();
    stream_->write(reinterpret_cast<const uint8_t*>(data.constData()),
                   static_cast<size_t>(data.size()));
    uint8_t buf[frame_buf_size + 1];
    for (bool scan : {false, true})
        for (int n; (n = frame_parse(*stream_, buf, sizeof buf, scan)) != 0;)
            if (n > 0) queue_.emplace_back(buf, buf + n);
    return true;
}

} // namespace vk::test
