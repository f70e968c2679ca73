/*
 * Keeps the list of clients and moves frames between them and the responder. A received frame is
 * either counted as an echo or probe answer and stopped there, or handed to the responder, whose
 * outgoing items dispatch() spreads by route. A push gets a frame of its own from each client's
 * tracker, and a timer sends again what the tracker says is due. A second timer looks for silent
 * clients. Except for the sender itself, frames are routed only to clients whose heard flag is
 * set.
 */
#include "tools/sim/client_hub.h"

#include <algorithm>

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

namespace {

constexpr int retry_period_ms = 50;
constexpr int expiry_period_ms = 1000;

} // namespace

client_hub::client_hub(responder& responder, fault_injector& faults, sim_log& log)
    : responder_(responder), faults_(faults), log_(log) {
    clock_.start();
    retry_timer_.setInterval(retry_period_ms);
    connect(&retry_timer_, &QTimer::timeout, this, [this] { retry_pushes(); });
    retry_timer_.start();
    expiry_timer_.setInterval(expiry_period_ms);
    connect(&expiry_timer_, &QTimer::timeout, this, [this] { forget_silent(); });
    expiry_timer_.start();
}

client* client_hub::add(std::unique_ptr<client> c) {
    c->last_heard_ms = now_ms();
    clients_.push_back(std::move(c));
    return clients_.back().get();
}

// An unknown pointer is ignored. The client leaves clients_ before the released items are
// dispatched, so none of them is sent to it, and the null sender means that no client counts as
// their origin.
void client_hub::remove(client* c) {
    const auto it =
        std::find_if(clients_.begin(), clients_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == clients_.end()) return;
    log_.line("client " + c->describe() + " gone");
    const std::vector<outgoing> released = responder_.forget_client(c->id());
    // A client may be removed from inside its own callback: delete it later.
    it->release()->deleteLater();
    clients_.erase(it);
    dispatch(released, nullptr);
}

client* client_hub::find(const std::string& description) const {
    for (const auto& c : clients_)
        if (c->describe() == description) return c.get();
    return nullptr;
}

std::vector<const client*> client_hub::clients() const {
    std::vector<const client*> out;
    for (const auto& c : clients_)
        if (is_reachable(*c)) out.push_back(c.get());
    return out;
}

bool client_hub::is_reachable(const client& c) const {
    return c.heard;
}

void client_hub::on_bytes(client& from, const uint8_t* data, size_t n) {
    for (const bytes& frame : from.reader().feed(data, n))
        handle_frame(from, frame);
}

// The frame must have at least three bytes, as its command is read from frame[2].
void client_hub::handle_frame(client& from, const bytes& frame) {
    ++stats_.frames_in;
    ++from.frames_in;
    from.last_heard_ms = now_ms();
    // A device scan (identity requests) or the datacenter probe does not make a
    // client: pushes and relayed changes go only to peers that work the mixer.
    const bool scan_only = frame[2] == cmd_identity || (from.probe_port() && frame == probe_frame);
    if (!from.heard && !scan_only) {
        from.heard = true;
        log_.line("client " + from.describe() + " joined");
    }
    log_.received(from.describe(), frame);

    const uint8_t cmd = frame[2];
    if (cmd == cmd_push) {
        if (from.pushes().on_echo(frame)) ++stats_.push_echoes;
        return;
    }
    if (cmd == cmd_panel_event) {
        ++stats_.panel_echoes;
        return;
    }
    // The answer counts only while a probe to this client is outstanding; otherwise the same bytes
    // go on to the responder. A client probed twice has two entries, and each answer removes one.
    const auto probe = std::find(probes_out_.begin(), probes_out_.end(), from.id());
    if (frame == probe_answer && probe != probes_out_.end()) {
        probes_out_.erase(probe);
        ++stats_.probe_answers;
        return;
    }
    if (cmd == cmd_kv_command) ++stats_.kv_commands;
    sender_info info{from.id(), from.serial(), from.probe_port()};
    const std::vector<outgoing> out = responder_.handle(info, frame.data(), frame.size());
    if (cmd == cmd_panel_lights) log_.line("lights " + responder_.lights().text());
    dispatch(out, &from);
}

// With a null sender, route::sender reaches nobody and the other routes reach every client heard
// from. With a sender, route::all includes it even when it has not been heard from, for instance
// after only a scan.
void client_hub::dispatch(const std::vector<outgoing>& out, client* sender) {
    for (const outgoing& o : out) {
        for (const auto& c : clients_) {
            const bool is_sender = c.get() == sender;
            const bool wanted = o.to == route::sender   ? is_sender
                                : o.to == route::others ? !is_sender && is_reachable(*c)
                                                        : is_sender || is_reachable(*c);
            if (!wanted) continue;
            if (o.push.empty())
                c->send(o.frame);
            else
                send_push(*c, o.push);
        }
    }
}

void client_hub::broadcast(const bytes& frame) {
    dispatch({{route::all, frame, {}}}, nullptr);
}

void client_hub::send_probe() {
    for (const auto& c : clients_) {
        if (!is_reachable(*c)) continue;
        probes_out_.push_back(c->id());
        c->send(probe_frame);
    }
}

void client_hub::send_push(client& to, const std::vector<id_value>& pairs) {
    to.send(to.pushes().add(pairs, now_ms()));
}

size_t client_hub::pending_pushes() const {
    size_t n = 0;
    for (const auto& c : clients_)
        n += c->pushes().pending();
    return n;
}

void client_hub::retry_pushes() {
    const uint64_t now = now_ms();
    for (const auto& c : clients_) {
        // due() can raise the tracker's running total of given up pushes, so the difference before
        // and after is what this round adds: from 3 to 5 adds 2.
        const uint64_t before = c->pushes().given_up();
        for (const bytes& frame : c->pushes().due(now))
            c->send(frame);
        stats_.pushes_given_up += c->pushes().given_up() - before;
    }
}

void client_hub::forget_silent() {
    const uint64_t now = now_ms();
    // Collected first because remove() erases from clients_, which would break the loop over it.
    std::vector<client*> silent;
    for (const auto& c : clients_)
        if (c->expires() && now - c->last_heard_ms > client_timeout_ms_) silent.push_back(c.get());
    for (client* c : silent) {
        if (c->serial()) {
            if (c->heard) log_.line("client " + c->describe() + " silent");
            c->heard = false; // the line stays; it is quiet until it speaks again
            continue;
        }
        remove(c);
    }
}

} // namespace vk::sim
