// End-to-end link figures against the simulator on loopback, in one run: the
// round-trip floor, the full read, the write latency to the wire and to the
// acknowledgement, and the rate of pushed values the engine applies.
//
//   bench_link [--rounds N]
//
// A plain program (not Google Benchmark): every figure needs the simulator and
// the event loop. Not run by CTest.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "host/engine_host.h"
#include "link/frame_codec.h"
#include "model/rx_frame.h"

namespace {

using clock_type = std::chrono::steady_clock;
using bytes = std::vector<uint8_t>;

constexpr uint16_t write_id = 100;
constexpr int push_block = 60; // pairs per control line, one push frame each

double micros_since(clock_type::time_point t0) {
    return std::chrono::duration<double, std::micro>(clock_type::now() - t0).count();
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    return v[i];
}

// Runs the event loop until `done` holds or `timeout_ms` passes.
bool run_until(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The simulator as a child process on a free loopback port.
class sim_runner {
public:
    sim_runner() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(VKM50_SIM, {"--port", "0", "--quiet-media", "--meters", "0"});
        process_.waitForReadyRead(10000);
        const QString ready = QString::fromUtf8(process_.readLine()).trimmed();
        port_ = static_cast<uint16_t>(ready.section(':', -1).section(' ', 0, 0).toUInt());
    }
    ~sim_runner() {
        process_.write("quit\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    uint16_t port() const { return port_; }
    // Control lines are written without waiting for their answers.
    void send(const std::string& line) { process_.write((line + "\n").c_str()); }

private:
    QProcess process_;
    uint16_t port_ = 0;
};

bytes read_request(uint16_t id) {
    const uint8_t payload[2] = {static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)};
    bytes frame(sizeof payload + vk::frame_overhead);
    frame.resize(vk::frame_build(frame.data(), frame.size(), 6, payload, sizeof payload));
    return frame;
}

// The round trip of one read request and its answer on a bare socket.
std::vector<double> round_trips(uint16_t port, int rounds) {
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    const bytes request = read_request(1);
    std::vector<double> out;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = clock_type::now();
        socket.writeDatagram(reinterpret_cast<const char*>(request.data()),
                             static_cast<qint64>(request.size()), QHostAddress::LocalHost, port);
        if (!socket.waitForReadyRead(1000)) continue;
        socket.receiveDatagram();
        out.push_back(micros_since(t0));
    }
    return out;
}

// The transport with a tap on every frame sent.
class tapped_port : public vk::link_port {
public:
    tapped_port(std::unique_ptr<vk::link_port> inner,
                std::function<void(const uint8_t*, size_t)> tap)
        : inner_(std::move(inner)), tap_(std::move(tap)) {}
    int send(const uint8_t* frame, size_t len) override {
        tap_(frame, len);
        return inner_->send(frame, len);
    }
    size_t recv(vk::ring_buffer& q) override { return inner_->recv(q); }
    void close() override { inner_->close(); }
    void set_peer(uint32_t ipv4) override { inner_->set_peer(ipv4); }
    uint32_t peer() const override { return inner_->peer(); }

private:
    std::unique_ptr<vk::link_port> inner_;
    std::function<void(const uint8_t*, size_t)> tap_;
};

// Whether a write frame or acknowledgement carries `id` with `value`.
bool carries(const uint8_t* frame, size_t len, uint16_t id, uint16_t value) {
    const vk::rx_frame f(frame, len);
    if (f.command() != 3) return false;
    for (size_t i = 0; i < f.pair_count(); ++i)
        if (f.pair_id(i) == id && f.pair_value(i) == value) return true;
    return false;
}

struct bench_observer : vk::engine_observer {
    void param_changed(uint16_t, uint16_t, bool pushed) override {
        if (pushed) ++pushed_values;
    }
    int reads_finished = 0;
    long pushed_values = 0;
};

// The engine host on UDP to the simulator, with taps on both directions.
struct engine_rig {
    bench_observer observer;
    vk::engine_host host{observer};
    vk::scoped_connection read_done =
        host.engine().events().read_finished.connect([this] { ++observer.reads_finished; });
    std::function<void(const uint8_t*, size_t)> on_sent = [](const uint8_t*, size_t) {};
    std::function<void(const vk::rx_frame&)> on_received = [](const vk::rx_frame&) {};

    explicit engine_rig(uint16_t port) {
        host.model_setup();
        vk::link_config config;
        vk::link_endpoints endpoints;
        endpoints.udp_port = port;
        host.state().link_type = vk::link_udp;
        auto inner = vk::link_open(
            config, host.state().dumps, host.clock(), [this] { host.engine_wake(); }, endpoints);
        host.attach(std::make_unique<tapped_port>(
            std::move(inner), [this](const uint8_t* f, size_t n) { on_sent(f, n); }));
        host.link().set_peer(0x7F000001);
        host.engine().set_frame_tap([this](const vk::rx_frame& f) { on_received(f); });
        host.start(false);
    }
};

std::vector<double> full_reads(engine_rig& rig, int rounds) {
    std::vector<double> out;
    for (int i = 0; i < rounds; ++i) {
        const int before = rig.observer.reads_finished;
        const auto t0 = clock_type::now();
        rig.host.engine().param_request_all();
        rig.host.engine_wake();
        if (run_until([&] { return rig.observer.reads_finished > before; }, 10000))
            out.push_back(micros_since(t0));
        // The names the full read asked for would go on for a second or two;
        // every round starts from the same point.
        rig.host.engine().clear_requests();
    }
    return out;
}

struct write_figures {
    std::vector<double> to_wire;
    std::vector<double> to_ack;
};

// param_set at random moments of the 20 ms cadence; the time until the write
// frame leaves and until the mixer's acknowledgement is dispatched.
write_figures write_latencies(engine_rig& rig, int rounds) {
    write_figures w;
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pause_ms(0, 40);
    clock_type::time_point t0;
    uint16_t value = 0;
    bool on_wire = false, acked = false;
    rig.on_sent = [&](const uint8_t* f, size_t n) {
        if (!on_wire && carries(f, n, write_id, value)) {
            on_wire = true;
            w.to_wire.push_back(micros_since(t0));
        }
    };
    rig.on_received = [&](const vk::rx_frame& f) {
        if (!acked && carries(f.data(), f.size(), write_id, value)) {
            acked = true;
            w.to_ack.push_back(micros_since(t0));
        }
    };
    for (int i = 0; i < rounds; ++i) {
        bool paused = false;
        QTimer::singleShot(pause_ms(random), [&] { paused = true; });
        run_until([&] { return paused; }, 1000);
        on_wire = acked = false;
        value = static_cast<uint16_t>(1000 + i);
        t0 = clock_type::now();
        rig.host.table().param_set(write_id, value);
        run_until([&] { return acked; }, 2000);
    }
    rig.on_sent = [](const uint8_t*, size_t) {};
    rig.on_received = [](const vk::rx_frame&) {};
    return w;
}

// Pushed values the engine applies per second while the simulator pushes
// `blocks` frames of 60 values, at most `window` of them on their way at a
// time: the link's 1024-byte receive queue holds four such frames, and a
// larger burst would be cut there by design.
double push_rate(engine_rig& rig, sim_runner& sim, int blocks, int window) {
    const long start = rig.observer.pushed_values;
    const long target = static_cast<long>(blocks) * push_block;
    const auto applied = [&] { return rig.observer.pushed_values - start; };
    int sent = 0;
    const auto t0 = clock_type::now();
    QElapsedTimer limit;
    limit.start();
    while (applied() < target && limit.elapsed() < 30000) {
        for (; sent < blocks && sent - applied() / push_block < window; ++sent) {
            std::string line = "set";
            for (int k = 0; k < push_block; ++k)
                line += " " + std::to_string(200 + k) + " " + std::to_string(sent + 1);
            sim.send(line);
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return static_cast<double>(applied()) / (micros_since(t0) / 1e6);
}

void print_times(const char* what, const std::vector<double>& v) {
    std::printf("%-34s median %8.1f us   p99 %8.1f us   (n=%zu)\n", what, percentile(v, 0.5),
                percentile(v, 0.99), v.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 200;
    if (argc == 3 && std::string(argv[1]) == "--rounds") rounds = std::max(1, std::atoi(argv[2]));
    sim_runner sim;
    if (sim.port() == 0) {
        std::fprintf(stderr, "bench_link: the simulator did not start\n");
        return 1;
    }
    engine_rig rig(sim.port());
    rig.host.engine().identity_request();

    const std::vector<double> rtt = round_trips(sim.port(), rounds * 5);
    const std::vector<double> reads = full_reads(rig, std::max(3, rounds / 20));
    const write_figures writes = write_latencies(rig, rounds);
    const double rate = push_rate(rig, sim, 500, 3);

    std::printf("\n");
    print_times("loopback round trip (read of 1 id)", rtt);
    print_times("full read (request to finished)", reads);
    std::printf("%-34s %.2f (full read / 44 round trips)\n", "full read ratio",
                percentile(reads, 0.5) / (44 * percentile(rtt, 0.5)));
    print_times("param_set to write on the wire", writes.to_wire);
    print_times("param_set to acknowledgement", writes.to_ack);
    std::printf("%-34s %.0f values/s\n", "pushed values applied", rate);
    return 0;
}
