// The clients of the simulator and the routing between them: received bytes go
// through each client's frame reader to the responder; the responder's answers
// go to the sender, the others or everyone; pushes are tracked per client until
// echoed and sent again while they are not; silent datagram peers are forgotten.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/sim/client.h"
#include "tools/sim/responder.h"
#include "tools/sim/sim_log.h"

namespace vk::sim {

struct hub_stats {
    uint64_t frames_in = 0;
    uint64_t push_echoes = 0;
    uint64_t pushes_given_up = 0;
    uint64_t panel_echoes = 0;
    uint64_t probe_answers = 0;
    uint64_t kv_commands = 0; // key=value command texts received
};

class client_hub : public QObject {
public:
    client_hub(responder& responder, fault_injector& faults, sim_log& log);

    fault_injector& faults() { return faults_; }
    int next_client_id() { return ++last_id_; }
    uint64_t now_ms() const { return static_cast<uint64_t>(clock_.elapsed()); }

    // Takes a client; it receives routed frames once it has been heard from, or
    // at once when `heard` is already set (connections).
    client* add(std::unique_ptr<client> c);
    void remove(client* c);
    // The client with this description, or null.
    client* find(const std::string& description) const;
    std::vector<const client*> clients() const;

    // Bytes received from a client.
    void on_bytes(client& from, const uint8_t* data, size_t n);
    // Frames and pushes to route; `sender` may be null for changes made on the mixer.
    void dispatch(const std::vector<outgoing>& out, client* sender);
    // A frame to every client that has been heard from.
    void broadcast(const bytes& frame);
    // Sends the datacenter probe to every client; their answers are counted.
    void send_probe();

    // Silence after which a datagram peer is forgotten.
    void set_client_timeout_ms(uint64_t ms) { client_timeout_ms_ = ms; }
    const hub_stats& stats() const { return stats_; }
    size_t pending_pushes() const;

private:
    void handle_frame(client& from, const bytes& frame);
    bool is_reachable(const client& c) const;
    void send_push(client& to, const std::vector<id_value>& pairs);
    void retry_pushes();
    void forget_silent();

    responder& responder_;
    fault_injector& faults_;
    sim_log& log_;
    QElapsedTimer clock_;
    QTimer retry_timer_;
    QTimer expiry_timer_;
    std::vector<std::unique_ptr<client>> clients_;
    std::vector<int> probes_out_; // clients sent a probe and not yet answered
    hub_stats stats_;
    uint64_t client_timeout_ms_ = 10000;
    int last_id_ = 0;
};

} // namespace vk::sim
