// A protocol engine over a fake transport and a manual clock, with an observer
// that records what the UI would hear. Shared by the engine, administration
// and panel tests and by the engine fuzzer.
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

// Records every observer call as a short text, in order.
class recording_observer : public vk::engine_observer {
public:
    std::vector<std::string> calls;
    std::vector<vk::toast_request> toasts;
    std::vector<std::string> toast_texts;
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
    void nav_fader(int kind, int n, double) override {
        log("nav fader " + std::to_string(kind) + "/" + std::to_string(n));
    }
    void identity_blocked(const char* text) override { log(std::string("blocked ") + text); }
    void loading_overlay_close() override { log("overlay closed"); }
    void toast(const vk::toast_request& r) override {
        toasts.push_back(r);
        toast_texts.emplace_back(r.text);
        log(std::string("toast ") + r.text);
    }
    void lock_state_changed(bool locked) override { log(locked ? "locked" : "unlocked"); }
    void system_device_name(const std::string& name) override { log("devname " + name); }
    void system_firmware_version(const std::string& v) override { log("fw " + v); }
    void network_list(const std::vector<std::string>& names) override {
        network_names = names;
        log("network list " + std::to_string(names.size()));
    }
    void network_key(const std::string& k, const std::string& v) override {
        log("net key " + k + "=" + v);
    }
    void network_result(const std::string& text) override { log("net result " + text); }
    void password_form_close() override { log("password form closed"); }
    void factory_reset_done() override { log("factory reset done"); }
    void factory_reset_failed() override { log("factory reset failed"); }
    void channel_copy_idle() override { log("copy idle"); }
    void strip_names_refresh() override { log("strip names"); }
    void output_page_refresh() override { log("output refresh"); }
    void show_page(int id, int arg) override {
        log("show " + std::to_string(id) + " " + std::to_string(arg));
    }
    void layer_page_next_layer() override { log("next layer"); }
    void layer_page_key(uint32_t key) override { log("layer key " + std::to_string(key)); }
    void page_key(uint32_t key) override { log("page key " + std::to_string(key)); }
    void layer_page_encoder(int e, int steps) override {
        log("layer encoder " + std::to_string(e) + " " + std::to_string(steps));
    }
    void page_encoder(int e, int steps) override {
        log("page encoder " + std::to_string(e) + " " + std::to_string(steps));
    }
    bool scene_recall_step(int index) override {
        log("recall step " + std::to_string(index));
        return accept_scene;
    }
    bool scene_save_step(int index) override {
        log("save step " + std::to_string(index));
        return accept_scene;
    }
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
