// A protocol engine over a fake transport and a manual clock, with an observer
// that records what the UI would hear from the engine, its events included.
// Shared by the engine, administration and panel tests and by the engine
// fuzzer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/dev_link.h"
#include "link/frame_codec.h"
#include "link/link_port.h"
#include "link/ring_buffer.h"
#include "model/app_state.h"
#include "model/channel_model.h"
#include "model/engine_observer.h"
#include "model/name_slots.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"

namespace vk_test {

using bytes = std::vector<uint8_t>;

// A complete frame for `cmd` and `payload`.
inline bytes frame(uint8_t cmd, const bytes& payload = {}) {
    bytes out(payload.size() + vk::frame_overhead);
    out.resize(vk::frame_build(out.data(), out.size(), cmd, payload.data(), payload.size()));
    return out;
}

inline void put16(bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v & 0xFF));
}

// A frame of (id, value) pairs.
inline bytes pairs_frame(uint8_t cmd, const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
    bytes payload;
    for (const auto& [id, value] : pairs) {
        put16(payload, id);
        put16(payload, value);
    }
    return frame(cmd, payload);
}

inline bytes text_bytes(const std::string& text) {
    return bytes(text.begin(), text.end());
}

inline bytes text_payload(uint8_t lead, const std::string& text) {
    return text_bytes(std::string(1, static_cast<char>(lead)) + text);
}

// A frame whose payload is `text`.
inline bytes text_frame(uint8_t cmd, const std::string& text) {
    return frame(cmd, text_bytes(text));
}

// A transport that records what is sent and hands over queued bytes at most
// 320 at a time, all or nothing, like the real receive poll.
class fake_port : public vk::link_port {
public:
    std::vector<bytes> sent;
    std::deque<uint8_t> inbox;
    std::function<void(const bytes&)> on_send;
    uint32_t peer_addr = 0x7F000001;
    bool closed = false;

    // Records every frame; like UDP, nothing goes out while no peer is chosen.
    int send(const uint8_t* frame, size_t len) override {
        sent.emplace_back(frame, frame + len);
        if (on_send) on_send(sent.back());
        return peer_addr != 0 ? static_cast<int>(len) : 0;
    }
    size_t recv(vk::ring_buffer& queue) override {
        const size_t n = std::min(inbox.size(), vk::link_recv_chunk);
        if (n == 0) return 0;
        bytes chunk(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(n));
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(n));
        queue.write(chunk.data(), n);
        return n;
    }
    void close() override { closed = true; }
    void set_peer(uint32_t ipv4) override { peer_addr = ipv4; }
    uint32_t peer() const override { return peer_addr; }
};

// Records every observer call and event as a short text, in order.
class recording_observer : public vk::engine_observer {
public:
    std::vector<std::string> calls;
    std::vector<vk::notice> notices;
    int page = vk::panel_page_none;
    bool accept_scene = true;
    bool covered = false; // something on screen covers the shown page
    std::vector<std::string> network_names;

    void log(std::string s) { calls.push_back(std::move(s)); }
    bool heard(const std::string& s) const {
        return std::find(calls.begin(), calls.end(), s) != calls.end();
    }

    void param_changed(uint16_t id, uint16_t value, bool pushed) override {
        log("param " + std::to_string(id) + "=" + std::to_string(value) +
            (pushed ? " pushed" : ""));
    }
    void channel_name(int strip, const std::string& text) override {
        log("chan name " + std::to_string(strip) + " " + text);
    }
    void mode_name(int mode, const std::string& text) override {
        log("mode name " + std::to_string(mode) + " " + text);
    }
    int current_page() override { return page; }
    bool page_takes_input() override { return !covered; }
    void show_page(int id, int arg) override {
        log("show " + std::to_string(id) + " " + std::to_string(arg));
    }
    void page_key(uint32_t key) override { log("page key " + std::to_string(key)); }
    void page_encoder(int e, int steps) override {
        log("page encoder " + std::to_string(e) + " " + std::to_string(steps));
    }

    // Records the engine's events as well.
    void listen(vk::engine_events& e) {
        const auto on = [this](auto& signal, auto fn) {
            connections_.push_back(signal.connect(std::move(fn)));
        };
        const auto note = [this](const char* text) { return [this, text] { log(text); }; };
        on(e.fader_level, [this](int kind, int n, double) {
            log("nav fader " + std::to_string(kind) + "/" + std::to_string(n));
        });
        on(e.identity_refused, [this](const char* text) { log(std::string("blocked ") + text); });
        on(e.read_finished, note("overlay closed"));
        on(e.notice, [this](const vk::notice& n) {
            notices.push_back(n);
            log("toast " + n.text);
        });
        on(e.lock_changed, [this](bool locked) { log(locked ? "locked" : "unlocked"); });
        on(e.device_name, [this](const std::string& name) { log("devname " + name); });
        on(e.firmware_version, [this](const std::string& v) { log("fw " + v); });
        on(e.network_list, [this](const std::vector<std::string>& names) {
            network_names = names;
            log("network list " + std::to_string(names.size()));
        });
        on(e.network_key,
           [this](const std::string& k, const std::string& v) { log("net key " + k + "=" + v); });
        on(e.network_result, [this](const std::string& text) { log("net result " + text); });
        on(e.password_changed, note("password form closed"));
        on(e.factory_reset_done, note("factory reset done"));
        on(e.factory_reset_failed, note("factory reset failed"));
        on(e.writes_idle, note("copy idle"));
        on(e.names_complete, note("strip names"));
        on(e.headphone_level, note("output refresh"));
        on(e.next_layer, note("next layer"));
        on(e.panel_key, [this](uint32_t key) { log("layer key " + std::to_string(key)); });
        on(e.panel_encoder, [this](int enc, int steps) {
            log("layer encoder " + std::to_string(enc) + " " + std::to_string(steps));
        });
        on(e.scene_key, [this](vk::scene_key_press& k) {
            log((k.save ? "save step " : "recall step ") + std::to_string(k.index));
            k.accepted = accept_scene;
        });
    }

private:
    std::vector<vk::scoped_connection> connections_;
};

// Everything the engine is built over, fresh for each test.
struct engine_rig {
    vk::app_state state;
    vk::channel_model channels;
    vk::param_table table{channels};
    vk::name_slots names;
    vk::manual_clock clock{1000};
    vk::dev_link link{state.dumps, state.link_type, clock};
    fake_port* port = nullptr;
    recording_observer observer;
    vk::protocol_engine engine{state, table, names, link, clock, observer};
    int wakes = 0;

    engine_rig() {
        observer.listen(engine.events());
        auto p = std::make_unique<fake_port>();
        port = p.get();
        link.attach(std::move(p));
        engine.set_wake([this] { ++wakes; });
    }

    void receive(const bytes& data) {
        port->inbox.insert(port->inbox.end(), data.begin(), data.end());
    }
    // Advances the clock by `ms` and runs one engine step.
    void step(uint32_t ms = vk::cadence_ms) {
        clock.advance(ms);
        engine.engine_step();
    }
    // Runs `n` steps of one cadence each.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
    std::vector<bytes> take_sent() {
        std::vector<bytes> out;
        out.swap(port->sent);
        return out;
    }
    // The sent frames of command `cmd`.
    std::vector<bytes> sent_of(uint8_t cmd) const {
        std::vector<bytes> out;
        for (const bytes& f : port->sent) {
            if (f.size() > 2 && f[2] == cmd) out.push_back(f);
        }
        return out;
    }
};

// The ids of a read-request frame (command 6) or the ids of a pairs frame.
inline std::vector<uint16_t> frame_words(const bytes& f, size_t stride) {
    std::vector<uint16_t> out;
    for (size_t i = 3; i + 1 < f.size() - 2; i += stride)
        out.push_back(static_cast<uint16_t>(f[i] << 8 | f[i + 1]));
    return out;
}

// A mixer that answers every read request (command 6) sent so far with
// value = id; other sent frames are dropped.
inline void answer_reads(engine_rig& r) {
    for (const bytes& f : r.take_sent()) {
        if (f[2] != 6) continue;
        std::vector<std::pair<uint16_t, uint16_t>> pairs;
        for (uint16_t id : frame_words(f, 2))
            pairs.emplace_back(id, id);
        r.receive(pairs_frame(6, pairs));
    }
}

} // namespace vk_test
