// Writes the seed corpus of every fuzz target from the simulator's own mixer
// logic, in process and without a network: requests as the program sends
// them go to the simulator's responder and media player, and what they answer
// (identity, values, names, key=value texts, scene blocks, pushes, panel
// events, media frames, some of it damaged by the simulator's fault injector)
// is written in each fuzzer's input format. Scene files are exports of the
// simulator's stored modes, typed values the texts the program shows for the
// simulator's factory values.
//
//   make_fuzz_corpus CORPUS_DIR
//
// Replaces the files of CORPUS_DIR/<target>/ for every target. The output
// depends only on this program and the simulator, so a second run writes the
// same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/clock.h"
#include "link/discovery.h"
#include "link/frame_codec.h"
#include "model/app_state.h"
#include "model/engine_observer.h"
#include "model/kv_reader.h"
#include "model/media/media_link.h"
#include "model/panel_keys.h"
#include "model/param_desc.h"
#include "model/scene_file.h"
#include "model/value_step.h"
#include "model/value_text.h"
#include "tests/fuzz/media_ops.h"
#include "tools/sim/admin_settings.h"
#include "tools/sim/factory_image.h"
#include "tools/sim/fault_injector.h"
#include "tools/sim/frame_util.h"
#include "tools/sim/media_disk.h"
#include "tools/sim/media_player.h"
#include "tools/sim/mixer_state.h"
#include "tools/sim/panel_lights.h"
#include "tools/sim/responder.h"
#include "tools/sim/scene_transfer.h"

namespace {

namespace fs = std::filesystem;
using vk::sim::bytes;
using vk::sim::id_value;
using vk::sim::make_frame;

// Largest seed the fuzzers' smoke runs read whole (their -max_len).
constexpr size_t seed_max = 4096;

class corpus_writer {
public:
    explicit corpus_writer(fs::path root) : root_(std::move(root)) {}

    // Empties the target's folder; its seeds follow.
    void target(const std::string& name) {
        dir_ = root_ / name;
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.is_regular_file()) fs::remove(entry.path());
        std::printf("%s\n", name.c_str());
    }
    void seed(const std::string& name, const bytes& data) {
        if (data.size() > seed_max && dir_.filename() != "fuzz_scene_file")
            std::fprintf(stderr, "warning: %s/%s has %zu bytes\n", dir_.c_str(), name.c_str(),
                         data.size());
        std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<long>(data.size()));
    }
    void seed(const std::string& name, const std::string& text) {
        seed(name, bytes(text.begin(), text.end()));
    }

private:
    fs::path root_;
    fs::path dir_;
};

bytes text_bytes(const std::string& s) {
    return bytes(s.begin(), s.end());
}

bytes ids_payload(uint16_t first, size_t count) {
    bytes p;
    for (size_t i = 0; i < count; ++i)
        vk::sim::put_be16(p, static_cast<uint16_t>(first + i));
    return p;
}

bytes pairs_payload(const std::vector<id_value>& pairs) {
    bytes p;
    for (const id_value& v : pairs) {
        vk::sim::put_be16(p, v.id);
        vk::sim::put_be16(p, v.value);
    }
    return p;
}

// The simulated mixer as the simulator builds it, answering one client.
struct mixer {
    vk::sim::mixer_state state{vk::sim::factory_table()};
    vk::sim::admin_settings admin{vk::sim::admin_defaults{}};
    vk::sim::media_player media{vk::sim::media_disk::sample()};
    vk::sim::scene_transfer scenes{state};
    vk::sim::panel_lights lights;
    vk::sim::responder responder{state, admin, media, scenes, lights};
    vk::sim::sender_info client{1, false, false};

    // The frames the client receives for `outgoing`, in order.
    static std::vector<bytes> frames_of(const std::vector<vk::sim::outgoing>& out) {
        std::vector<bytes> frames;
        for (const vk::sim::outgoing& o : out) {
            if (o.to == vk::sim::route::others) continue;
            if (!o.frame.empty()) frames.push_back(o.frame);
            if (!o.push.empty())
                for (const bytes& f : vk::sim::pair_frames(vk::sim::cmd_push, o.push))
                    frames.push_back(f);
        }
        return frames;
    }
    // The answer to one request frame.
    std::vector<bytes> ask(uint8_t cmd, const bytes& payload) {
        const bytes request = make_frame(cmd, payload);
        return frames_of(responder.handle(client, request.data(), request.size()));
    }
    std::vector<bytes> ask(uint8_t cmd, const std::string& text) {
        return ask(cmd, text_bytes(text));
    }
};

void append(std::vector<bytes>& to, const std::vector<bytes>& frames) {
    to.insert(to.end(), frames.begin(), frames.end());
}

bytes joined(const std::vector<bytes>& frames) {
    bytes out;
    for (const bytes& f : frames)
        out.insert(out.end(), f.begin(), f.end());
    return out;
}

// The command byte of a frame, as the fault injector filters by it.
uint8_t command_of(const bytes& f) {
    return f.size() > 2 ? f[2] : 0;
}

// The frames as the simulator's fault injector passes them on: lost,
// duplicated, held back behind the next one, or with a byte damaged.
std::vector<bytes> with_faults(const std::vector<bytes>& frames, uint32_t seed,
                               const vk::sim::fault_settings& settings) {
    vk::sim::fault_injector faults(seed);
    faults.set(settings);
    std::vector<bytes> out;
    bytes held;
    for (bytes f : frames) {
        const vk::sim::fault_decision d = faults.decide(f.size(), command_of(f));
        if (d.drop) continue;
        if (d.corrupt_at >= 0 && static_cast<size_t>(d.corrupt_at) < f.size())
            f[static_cast<size_t>(d.corrupt_at)] ^= d.corrupt_mask;
        if (d.hold && held.empty()) {
            held = f;
            continue;
        }
        out.push_back(f);
        if (d.duplicate) out.push_back(f);
        if (!held.empty()) {
            out.push_back(held);
            held.clear();
        }
    }
    if (!held.empty()) out.push_back(held);
    return out;
}

// ---------------------------------------------------------------------------
// Received streams: what the program hears in the phases of a session.

struct stream {
    std::string name;
    uint8_t engine_config; // the engine fuzzer's configuration byte
    std::vector<bytes> frames;
};

// Engine fuzzer configuration bits (see fuzz_engine_dispatch.cpp).
constexpr uint8_t cfg_serial = 1;
constexpr uint8_t cfg_request_all = 4;
constexpr uint8_t cfg_recall_save = 8;
constexpr uint8_t cfg_page_layer = vk::panel_page_layer << 4;
constexpr uint8_t cfg_page_player = vk::panel_page_player << 4;
constexpr uint8_t cfg_page_setting = vk::panel_page_setting << 4;

std::vector<stream> session_streams() {
    mixer m;
    std::vector<stream> out;

    // Connection: identity, then the supervisor's poll of ids 1 and 2281 ...
    std::vector<bytes> connect = m.ask(vk::sim::cmd_identity, bytes{0});
    bytes poll = ids_payload(1, 1);
    const bytes media_ids = ids_payload(vk::sim::id_media_first, 12);
    poll.insert(poll.end(), media_ids.begin(), media_ids.end());
    append(connect, m.ask(vk::sim::cmd_read, poll));
    out.push_back({"connect", 0, connect});

    // The full read: the first batches of 60 ids, and the last one.
    std::vector<bytes> values;
    for (uint16_t first = 0; first < 240; first += 60)
        append(values, m.ask(vk::sim::cmd_read, ids_payload(first, 60)));
    out.push_back({"full_read_start", cfg_request_all, values});
    std::vector<bytes> tail = m.ask(vk::sim::cmd_read, ids_payload(2580, 39));
    out.push_back({"full_read_end", cfg_request_all, tail});

    // Names: renaming some (the mixer acknowledges each), then the first
    // modes and channel slots.
    std::vector<bytes> names = m.ask(vk::sim::cmd_mode_name_write, "\x02Rehearsal");
    append(names, m.ask(vk::sim::cmd_chan_name_write, std::string("\x00Kick", 5)));
    append(names, m.ask(vk::sim::cmd_chan_name_write, "\x01Gesang \xC3\xA9\xE4\xB8\xAD"));
    for (uint8_t n = 1; n <= 4; ++n)
        append(names, m.ask(vk::sim::cmd_mode_name, bytes{n}));
    for (uint8_t n = 0; n < 4; ++n)
        append(names, m.ask(vk::sim::cmd_chan_name, bytes{n}));
    out.push_back({"names", 0, names});

    // Writes acknowledged, changes pushed from the mixer, the lock.
    std::vector<bytes> writes =
        m.ask(vk::sim::cmd_write, pairs_payload({{100, 600}, {101, 0x4000}, {2196, 3}}));
    append(writes, m.frames_of(m.responder.set_values({{120, 300}, {121, 0x8001}, {1900, 7}})));
    append(writes, m.frames_of(m.responder.set_lock(true)));
    append(writes, m.ask(vk::sim::cmd_write, pairs_payload({{100, 700}})));
    append(writes, m.frames_of(m.responder.set_lock(false)));
    out.push_back({"writes_and_pushes", cfg_page_layer, writes});

    // Mode recall and save as the engine fuzzer's configuration asks them, and
    // the first block of the scene it reads.
    std::vector<bytes> modes = m.ask(vk::sim::cmd_recall, bytes{1});
    append(modes, m.ask(vk::sim::cmd_save, bytes{2}));
    append(modes, m.ask(vk::sim::cmd_scene_read_block, bytes{1, 60, 0, 0}));
    out.push_back({"recall_save_block", cfg_recall_save, modes});

    // Scene export and import: blocks, texts, the name, the commit.
    std::vector<bytes> scenes = m.ask(vk::sim::cmd_scene_read_block, bytes{2, 125, 0x0A, 0x00});
    append(scenes, m.ask(vk::sim::cmd_scene_read_text, bytes{2, 0}));
    append(scenes, m.ask(vk::sim::cmd_scene_read_name, bytes{2}));
    bytes block = {3, 2, 0, 10};
    vk::sim::put_be16(block, 500);
    vk::sim::put_be16(block, 501);
    append(scenes, m.ask(vk::sim::cmd_scene_write_block, block));
    append(scenes, m.ask(vk::sim::cmd_scene_write_text, std::string("\x03\x05Snare", 7)));
    append(scenes, m.ask(vk::sim::cmd_scene_write_name, "\x03Imported"));
    append(scenes, m.ask(vk::sim::cmd_scene_commit, bytes{3}));
    out.push_back({"scene_transfer", 0, scenes});

    // Administration: network list, the system and network queries, commands.
    std::vector<bytes> admin = m.ask(vk::sim::cmd_network_list, bytes{});
    append(admin, m.ask(vk::sim::cmd_kv_query, "DEVNAME=\nFW_VER=\nFW_BUILD=\n"));
    append(admin, m.ask(vk::sim::cmd_kv_query, "ETH_DHCP=\nETH_IP=\nETH_NETMASK=\n"
                                               "ETH_GATEWAY=\nETH_DNS=\n"));
    append(admin, m.ask(vk::sim::cmd_kv_query, "AP_SSID=\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\n"
                                               "APIP=\nDOMAIN=\n"));
    append(admin, m.ask(vk::sim::cmd_kv_query, "WIFI_MODE=\nWIFI_DHCP=\nWIFI_IP=\n"
                                               "WIFI_NETMASK=\nWIFI_GATEWAY=\nWIFI_DNS=\n"
                                               "WIFI_STATE=\n"));
    append(admin, m.ask(vk::sim::cmd_kv_command, "DEVNAME=Stage Left\n"));
    out.push_back({"admin_queries", cfg_page_setting, admin});

    std::vector<bytes> commands = m.ask(vk::sim::cmd_kv_command, "CMD=CHGPWD\nPWD=\nNEWPWD=4321\n");
    append(commands, m.ask(vk::sim::cmd_kv_command, "CMD=FORCELOCK\nLOCK=ON\n"));
    append(commands, m.ask(vk::sim::cmd_kv_command, "ETH_DHCP=off\nETH_IP=127.0.0.9\n"));
    append(commands, m.ask(vk::sim::cmd_kv_command, "CMD=CHGLOCK\nPWD=4321\nLOCK=OFF\n"));
    append(commands, m.ask(vk::sim::cmd_write, pairs_payload({{vk::sim::id_factory_reset, 1}})));
    out.push_back({"admin_commands", cfg_page_setting, commands});

    // Panel keys and encoders as the datacenter passes them on.
    std::vector<bytes> panel;
    for (uint16_t key :
         {uint16_t{0}, uint16_t{5}, uint16_t{9}, static_cast<uint16_t>(vk::key_long_press | 2)})
        append(panel, vk::sim::pair_frames(vk::sim::cmd_panel_event, {{vk::panel_key_id, key}}));
    append(panel, vk::sim::pair_frames(vk::sim::cmd_panel_event,
                                       {{vk::panel_encoder_first_id, 3},
                                        {static_cast<uint16_t>(vk::panel_encoder_first_id + 4),
                                         static_cast<uint16_t>(-2)}}));
    out.push_back({"panel_events", cfg_page_layer, panel});

    // The media player's answers on the same link.
    std::vector<bytes> media = m.media.status_frames();
    append(media, m.ask(vk::sim::cmd_media_request, bytes{0, 0, 0xA8, 0, 0, 0xA0}));
    append(media, m.media.tick());
    out.push_back({"media_status", cfg_page_player, media});

    // A serial line: the datacenter probe (which the program answers) and its
    // fixed answer, then values.
    std::vector<bytes> serial = {vk::sim::probe_frame, vk::sim::probe_answer};
    append(serial, m.ask(vk::sim::cmd_read, ids_payload(2190, 20)));
    out.push_back({"serial_probe", cfg_serial, serial});

    // Another product answering the identity request.
    mixer other;
    other.responder.config().product = 0xE101;
    other.responder.config().revision = 0x11;
    out.push_back({"identity_foreign", 0, other.ask(vk::sim::cmd_identity, bytes{0})});

    // Damaged streams: what the simulator's fault injection makes of some of
    // the above.
    vk::sim::fault_settings heavy;
    heavy.corrupt = 0.4;
    heavy.duplicate = 0.2;
    heavy.reorder = 0.2;
    heavy.loss = 0.1;
    std::vector<bytes> mixed = connect;
    append(mixed, names);
    append(mixed, admin);
    out.push_back({"damaged_session", 0, with_faults(mixed, 7, heavy)});
    out.push_back({"damaged_values", cfg_request_all, with_faults(values, 11, heavy)});
    return out;
}

// Engine fuzzer input: the configuration byte, then the frames' bytes as raw
// segments (bit 7 of the kind: the bytes as they are) of at most 255 bytes.
bytes engine_seed(const stream& s) {
    bytes out = {s.engine_config};
    for (const bytes& f : s.frames) {
        for (size_t at = 0; at < f.size(); at += 255) {
            const size_t n = std::min<size_t>(255, f.size() - at);
            out.push_back(0x80);
            out.push_back(static_cast<uint8_t>(n));
            out.insert(out.end(), f.begin() + static_cast<long>(at),
                       f.begin() + static_cast<long>(at + n));
        }
    }
    return out;
}

// Frame parser input: output buffer size minus 1, delivery chunk size minus 1
// (modulo 64), the bytes.
bytes frame_parse_seed(uint8_t out_size, uint8_t chunk, const std::vector<bytes>& frames) {
    bytes out = {out_size, chunk};
    const bytes all = joined(frames);
    out.insert(out.end(), all.begin(), all.end());
    if (out.size() > seed_max) out.resize(seed_max);
    return out;
}

void write_link_seeds(corpus_writer& w) {
    const std::vector<stream> streams = session_streams();

    w.target("fuzz_engine_dispatch");
    for (const stream& s : streams)
        w.seed(s.name, engine_seed(s));

    w.target("fuzz_frame_parse");
    // A full buffer and whole transport reads; small deliveries; a buffer too
    // small for the larger frames.
    const uint8_t chunks[] = {63, 7, 0, 31};
    size_t i = 0;
    for (const stream& s : streams) {
        const uint8_t chunk = chunks[i++ % sizeof chunks];
        w.seed(s.name, frame_parse_seed(255, chunk, s.frames));
    }
    w.seed("values_small_buffer", frame_parse_seed(40, 63, streams[1].frames));

    // The hex dump takes the frame parser's input less its buffer size byte.
    w.target("fuzz_log_hex");
    i = 0;
    for (const stream& s : streams) {
        const bytes seed = frame_parse_seed(255, chunks[i++ % sizeof chunks], s.frames);
        w.seed(s.name, bytes(seed.begin() + 1, seed.end()));
    }
}

// ---------------------------------------------------------------------------
// Key=value texts: what the mixer answers and what the program sends.

void write_kv_seeds(corpus_writer& w) {
    w.target("fuzz_kv_reader");
    mixer m;
    int n = 0;
    auto payloads = [&](const std::vector<bytes>& frames) {
        for (const bytes& f : frames) {
            if (f[2] != vk::sim::cmd_kv_query && f[2] != vk::sim::cmd_kv_command) continue;
            w.seed("answer_" + std::to_string(++n), vk::sim::frame_payload(f.data(), f.size()));
        }
    };
    payloads(m.ask(vk::sim::cmd_kv_query, "DEVNAME=\nFW_VER=\nFW_BUILD=\n"));
    payloads(m.ask(vk::sim::cmd_kv_query, "ETH_DHCP=\nETH_IP=\nETH_NETMASK=\nETH_GATEWAY=\n"
                                          "ETH_DNS=\n"));
    payloads(m.ask(vk::sim::cmd_kv_query, "AP_SSID=\nAP_KEY=\nSTA_SSID=\nSTA_KEY=\nAPIP=\n"
                                          "DOMAIN=\n"));
    payloads(m.ask(vk::sim::cmd_kv_query, "WIFI_MODE=\nWIFI_DHCP=\nWIFI_IP=\nWIFI_NETMASK=\n"
                                          "WIFI_GATEWAY=\nWIFI_DNS=\nWIFI_STATE=\n"));
    payloads(m.ask(vk::sim::cmd_kv_command, "DEVNAME=Stage Left\n"));
    payloads(m.ask(vk::sim::cmd_kv_command, "CMD=CHGPWD\nPWD=0000\nNEWPWD=1\n"));
    payloads(m.ask(vk::sim::cmd_kv_command, "CMD=FORCELOCK\nLOCK=ON\n"));
    payloads(m.ask(vk::sim::cmd_kv_command, "ETH_IP=127.0.0.5\n"));
    // What the program sends.
    w.seed("query_network", std::string("ETH_DHCP=\nETH_IP=\nETH_NETMASK=\nETH_GATEWAY=\n"
                                        "ETH_DNS=\n"));
    w.seed("command_password", std::string("CMD=CHGPWD\nPWD=0000\nNEWPWD=1234\n"));

    // The first answer as another peer might write it: line ends CR LF, blanks
    // around keys and values, a line without '=', no final line end, a NUL.
    const std::vector<bytes> first = m.ask(vk::sim::cmd_kv_query, "DEVNAME=\nFW_VER=\n");
    const bytes p = vk::sim::frame_payload(first[0].data(), first[0].size());
    const std::string text(p.begin(), p.end());
    std::string crlf, blanks;
    for (char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        blanks += c == '='    ? std::string(" = ")
                  : c == '\n' ? std::string(" \n ")
                              : std::string(1, c);
    }
    w.seed("variant_crlf", crlf);
    w.seed("variant_blanks", blanks);
    w.seed("variant_loose", "FW_VER\n" + text.substr(0, text.size() - 1));
    w.seed("variant_nul", text.substr(0, 4) + std::string(1, '\0') + text.substr(4));
    // Fields longer than a reader keeps, an empty key, an empty line.
    w.seed("variant_long", std::string(vk::kv_field_max + 1, 'K') + "=1\nDEVNAME=" +
                               std::string(vk::kv_field_max + 1, 'v') + "\n=\n\n" + text);
}

// ---------------------------------------------------------------------------
// Media: a walk of the simulator's disk and the player answering commands,
// recorded in the media fuzzer's operations.

class media_session {
public:
    explicit media_session(vk::sim::media_disk disk, bool walk_first)
        : player_(std::move(disk)),
          link_(
              state_, clock_, [this](const uint8_t* f, size_t n) { return forward(f, n); },
              [](const char*) {}, media_ops::folder_limit) {
        state_.media_log_level = 3;
        seed_.push_back(walk_first ? 1 : 0);
        if (walk_first) link_.media_scan_start();
    }

    // Hands every answer to the link, then polls after `units` x 16 ms.
    void run(uint8_t units = 1) {
        while (!inbox_.empty()) {
            bytes f = inbox_.front();
            inbox_.pop_front();
            if (faults_) damage(f);
            seed_.push_back(media_ops::op_reply);
            seed_.insert(seed_.end(), f.begin() + 3, f.begin() + 3 + media_ops::reply_body);
            link_.media_on_frame(f.data(), f.size());
        }
        seed_.push_back(media_ops::op_poll);
        seed_.push_back(units);
        clock_.advance(units * media_ops::poll_unit_ms);
        link_.media_poll();
    }
    // Runs until the walk ends or the seed is full.
    void walk() {
        while (link_.media_scan_running() && seed_.size() + 200 < seed_max)
            run();
    }
    void command(uint8_t which) {
        seed_.push_back(media_ops::op_command);
        seed_.push_back(which);
        media_ops::command(link_, which);
    }
    // One second of the player: its periodic status.
    void tick() {
        for (const bytes& f : player_.tick())
            inbox_.push_back(f);
        run(static_cast<uint8_t>(1000 / media_ops::poll_unit_ms));
    }
    void set_faults(const vk::sim::fault_settings& s) {
        faults_ = std::make_unique<vk::sim::fault_injector>(5);
        faults_->set(s);
    }
    const bytes& seed() const { return seed_; }

private:
    int forward(const uint8_t* frame, size_t n) {
        const vk::sim::media_output out = player_.request(1, vk::sim::frame_payload(frame, n));
        for (const bytes& f : out.to_sender)
            inbox_.push_back(f);
        for (const bytes& f : out.to_all)
            inbox_.push_back(f);
        return static_cast<int>(n);
    }
    void damage(bytes& f) {
        const vk::sim::fault_decision d = faults_->decide(f.size(), command_of(f));
        if (d.corrupt_at >= 0 && static_cast<size_t>(d.corrupt_at) < f.size())
            f[static_cast<size_t>(d.corrupt_at)] ^= d.corrupt_mask;
    }

    vk::app_state state_;
    vk::manual_clock clock_{1000};
    vk::sim::media_player player_;
    std::deque<bytes> inbox_;
    vk::media_link link_;
    std::unique_ptr<vk::sim::fault_injector> faults_;
    bytes seed_;
};

void write_media_seeds(corpus_writer& w) {
    w.target("fuzz_media_items");

    media_session sample(vk::sim::media_disk::sample(), true);
    sample.walk();
    w.seed("walk_sample_disk", sample.seed());

    media_session albums(vk::sim::media_disk::generated(24, 4), true);
    albums.walk();
    w.seed("walk_albums", albums.seed());

    media_session damaged(vk::sim::media_disk::sample(), true);
    vk::sim::fault_settings corrupt;
    corrupt.corrupt = 0.15;
    damaged.set_faults(corrupt);
    damaged.walk();
    w.seed("walk_damaged", damaged.seed());

    media_session player(vk::sim::media_disk::sample(), false);
    player.command(media_ops::cmd_udisk);
    player.tick();
    player.command(media_ops::cmd_play);
    for (int i = 0; i < 3; ++i)
        player.tick();
    player.command(media_ops::cmd_next);
    player.tick();
    player.command(media_ops::cmd_spdif | 1 << 3);
    player.tick();
    w.seed("player_commands", player.seed());

    // A walk interrupted by a player command, then started again.
    media_session interrupted(vk::sim::media_disk::sample(), true);
    for (int i = 0; i < 6; ++i)
        interrupted.run();
    interrupted.command(media_ops::cmd_play);
    interrupted.tick();
    interrupted.tick();
    interrupted.command(media_ops::cmd_scan_start);
    interrupted.walk();
    w.seed("walk_interrupted", interrupted.seed());
}

// ---------------------------------------------------------------------------
// Scene files: exports of the simulator's stored modes.

vk::scene_buffer scene_of(const vk::sim::mode_image& mode) {
    vk::scene_buffer s;
    s.clear();
    s.name = mode.name;
    for (size_t i = 0; i < s.text.size() && i < mode.chan_names.size(); ++i)
        s.text[i] = mode.chan_names[i];
    for (size_t id = 0; id < s.values.size() && id < mode.values.size(); ++id)
        s.values[id] = mode.values[id];
    return s;
}

void write_scene_seeds(corpus_writer& w) {
    w.target("fuzz_scene_file");
    mixer m;
    w.seed("factory_mode_1.json", vk::scene_file_text(scene_of(m.state.mode(1)), 1));

    // A mode changed and named on the mixer, exported as the program saves it.
    m.ask(vk::sim::cmd_write, pairs_payload({{100, 812}, {300, 0x8000}, {1500, 44}}));
    m.ask(vk::sim::cmd_chan_name_write, std::string("\x00Kick", 5));
    m.ask(vk::sim::cmd_chan_name_write, "\x02\xE4\xB8\xBB\xE5\x94\xB1 \"lead\"");
    m.ask(vk::sim::cmd_save, bytes{4});
    m.ask(vk::sim::cmd_mode_name_write, "\x04Sunday \\ Service");
    std::string text = vk::scene_file_text(scene_of(m.state.mode(4)), 4);
    w.seed("named_mode_4.json", text);
    vk::scene_scramble(text);
    w.seed("named_mode_4.scn", text);
}

// ---------------------------------------------------------------------------
// Typed values: for each value type, the texts shown for the simulator's
// factory value of the first parameter of that type and for one notch from it.

void write_value_seeds(corpus_writer& w) {
    w.target("fuzz_value_parse");
    const std::vector<uint16_t> factory = vk::sim::factory_table();
    std::map<int, uint16_t> first_of_type;
    for (uint16_t id = 0; id < vk::param_count; ++id)
        if (!vk::param_is_meter(id)) first_of_type.emplace(vk::param_type(id), id);
    for (const auto& [type, id] : first_of_type) {
        const uint16_t value = factory[id];
        const int stepped = vk::value_step_raw(type, value, 1, 0, 0);
        const uint16_t values[] = {value, static_cast<uint16_t>(stepped)};
        for (size_t k = 0; k < 2; ++k) {
            const std::string shown = vk::value_text(type, values[k]);
            if (shown.empty() || (k == 1 && values[1] == values[0])) continue;
            bytes seed = {static_cast<uint8_t>(type), 0, static_cast<uint8_t>(value >> 8)};
            seed.insert(seed.end(), shown.begin(), shown.end());
            w.seed("type_" + std::to_string(type) + (k == 0 ? "" : "_step"), seed);
        }
    }
}

// ---------------------------------------------------------------------------
// Discovery: the identity replies scans receive, and scan target lists.

void write_discovery_seeds(corpus_writer& w) {
    w.target("fuzz_discovery_reply");
    const std::vector<uint8_t>& request = vk::discovery_request();
    const bytes req(request.begin(), request.end());
    auto reply = [&](mixer& m) {
        const std::vector<bytes> r =
            m.frames_of(m.responder.handle(m.client, req.data(), req.size()));
        return r.empty() ? bytes{} : r.front();
    };
    mixer plain;
    w.seed("reply_default", reply(plain));
    mixer named;
    // Longer than a device name may be, with a character across its end.
    named.admin.set("DEVNAME", "Bühne 中央 FOH rack \xF0\x9F\x8E\x9A tw\xE4\xB8\xAD\xE5\xA4\xAE");
    w.seed("reply_long_utf8", reply(named));
    mixer unnamed;
    unnamed.admin.set("DEVNAME", "");
    w.seed("reply_unnamed", reply(unnamed));
    mixer other;
    other.responder.config().revision = 0x25;
    w.seed("reply_other_revision", reply(other));
    w.seed("targets", std::string("127.0.0.1, 127.0.0.2:8086,127.0.0.3:9000"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    corpus_writer w(argv[1]);
    write_link_seeds(w);
    write_kv_seeds(w);
    write_media_seeds(w);
    write_scene_seeds(w);
    write_value_seeds(w);
    write_discovery_seeds(w);
    return 0;
}
