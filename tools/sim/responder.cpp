/*
 * Turns one request frame into the list of frames and pushes to send, each marked with its route.
 * handle picks a method by the command byte; the methods work on the shared state objects and put
 * the sender's own answer ahead of any pushes that follow from it. recall, set_lock and
 * factory_reset do the work behind requests and check no lock themselves, so recall_request does
 * that before it calls recall.
 */
#include "tools/sim/responder.h"

#include <string>

#include "link/frame_codec.h"
#include "tools/sim/player_owner.h"

namespace vk::sim {

// The third byte is cmd_read, so handle passes this frame to read, which compares it whole before
// it looks for ids.
const bytes probe_frame = {0x80, 0x05, 0x06, 0x00, 0x00, 0x13, 0xC5};
const bytes probe_answer = {0x80, 0x07, 0x06, 0x00, 0x00, 0x00, 0x00, 0x7F, 0x13};

namespace {

outgoing to_sender(bytes frame) {
    return {route::sender, std::move(frame), {}};
}

void add_frames(std::vector<outgoing>& out, route to, const std::vector<bytes>& frames) {
    for (const bytes& f : frames)
        out.push_back({to, f, {}});
}

// Pushes of `pairs`, at most one frame's worth each.
void add_pushes(std::vector<outgoing>& out, route to, const std::vector<id_value>& pairs) {
    // push_tracker builds a single frame per push, so longer lists are sliced; the last slice is
    // shorter when the count does not divide evenly.
    for (size_t first = 0; first < pairs.size(); first += pairs_per_frame_max) {
        const size_t end = std::min(pairs.size(), first + pairs_per_frame_max);
        out.push_back({to, {}, std::vector<id_value>(pairs.begin() + first, pairs.begin() + end)});
    }
}

bytes with_text(bytes head, const std::string& text) {
    head.insert(head.end(), text.begin(), text.end());
    return head;
}

std::string text_of(const bytes& payload, size_t from = 0) {
    return from < payload.size() ? std::string(payload.begin() + from, payload.end())
                                 : std::string();
}

} // namespace

responder::responder(mixer_state& state, admin_settings& admin, media_player& media,
                     scene_transfer& scenes, panel_lights& lights)
    : state_(state), admin_(admin), media_(media), scenes_(scenes), lights_(lights) {}

std::vector<outgoing> responder::handle(const sender_info& from, const uint8_t* frame,
                                        size_t size) {
    const bytes whole(frame, frame + size);
    const bytes payload = frame_payload(frame, size);
    const uint8_t cmd = frame[2];
    switch (cmd) {
    case cmd_identity:
        return identity(payload);
    case cmd_read:
        return read(from, whole, payload);
    case cmd_write:
        return write(from, payload);
    case cmd_recall:
        return recall_request(payload);
    case cmd_save:
        return save_request(payload);
    case cmd_mode_name:
    case cmd_mode_name_write:
    case cmd_chan_name:
    case cmd_chan_name_write:
        return names(cmd, payload);
    case cmd_network_list:
        return network_list();
    case cmd_kv_query:
        return kv_query(payload);
    case cmd_kv_command:
        return kv_command(payload);
    case cmd_scene_read_block:
    case cmd_scene_write_block:
    case cmd_scene_commit:
    case cmd_scene_read_text:
    case cmd_scene_write_text:
    case cmd_scene_read_name:
    case cmd_scene_write_name: {
        bytes reply = scenes_.handle(cmd, payload);
        if (reply.empty()) return {};
        return {to_sender(std::move(reply))};
    }
    case cmd_panel_lights:
        lights_.apply(parse_pairs(payload));
        return {};
    case cmd_media_request:
        return media(from.client, payload);
    default:
        return {};
    }
}

std::vector<outgoing> responder::identity(const bytes& payload) const {
    // The request's first byte comes back, or 0 for an empty request; the product goes high byte
    // first, so 0xE002 is sent as E0 02.
    bytes out = {payload.empty() ? uint8_t{0} : payload[0],
                 static_cast<uint8_t>(config_.product >> 8), static_cast<uint8_t>(config_.product),
                 config_.revision, 0};
    std::string name = admin_.value("DEVNAME");
    name.resize(std::min(name.size(), frame_payload_max - out.size()));
    return {to_sender(make_frame(cmd_identity, with_text(out, name)))};
}

std::vector<outgoing> responder::read(const sender_info& from, const bytes& frame,
                                      const bytes& payload) const {
    // A serial line gets the answer whatever the configuration says, the probe port only with
    // probe_reply set; from any other sender the frame is handled as an ordinary read.
    if (frame == probe_frame && from.serial) return {to_sender(probe_answer)};
    if (frame == probe_frame && from.probe_port)
        return config_.probe_reply ? std::vector<outgoing>{to_sender(probe_answer)}
                                   : std::vector<outgoing>{};
    std::vector<id_value> pairs;
    // ownership_read gives each client its own values for 2286 to 2289; other ids come from the
    // table, and those above it read as 0.
    for (uint16_t id : parse_ids(payload))
        pairs.push_back({id, ownership_read(state_, from.client, id)});
    std::vector<outgoing> out;
    add_frames(out, route::sender, pair_frames(cmd_read, pairs));
    return out;
}

std::vector<outgoing> responder::write(const sender_info& from, const bytes& payload) {
    std::vector<id_value> acks, changed;
    uint16_t reset_code = 0;
    bool reset = false;
    writes_.begin_frame();
    for (const id_value& p : parse_pairs(payload)) {
        writes_.add(p.id, p.value);
        // Not stored as a parameter: the code is acknowledged and the reset waits until all pairs
        // of the frame are handled, so a granted reset also wipes values written beside it.
        if (p.id == id_factory_reset) {
            reset = true;
            reset_code = p.value;
            acks.push_back(p);
            continue;
        }
        // Tested before the lock, so the player can be claimed and released on a locked mixer.
        if (is_ownership_id(p.id)) {
            for (const id_value& c : ownership_write(state_, from.client, p.id, p.value))
                changed.push_back(c);
            acks.push_back({p.id, ownership_read(state_, from.client, p.id)});
            continue;
        }
        bool differs = false;
        // On a locked mixer differs stays false, so nothing is pushed and the ack carries the old
        // value: writing 7 to an id that holds 3 is answered with 3.
        if (!state_.locked()) state_.set(p.id, p.value, &differs);
        if (differs) changed.push_back({p.id, p.value});
        acks.push_back({p.id, state_.get(p.id)});
    }
    std::vector<outgoing> out;
    add_frames(out, route::sender, pair_frames(cmd_write, acks));
    add_pushes(out, route::others, changed);
    if (reset) reset_request(reset_code, out);
    return out;
}

void responder::reset_request(uint16_t code, std::vector<outgoing>& out) {
    // A negative configured code accepts any value.
    const bool ok = config_.reset_code < 0 || code == config_.reset_code;
    out.push_back(to_sender(make_frame(cmd_kv_command, command_result("RESET", ok))));
    if (!ok) return;
    const std::vector<outgoing> pushed = factory_reset();
    out.insert(out.end(), pushed.begin(), pushed.end());
}

std::vector<outgoing> responder::recall_request(const bytes& payload) {
    // Refused requests get no answer. The mode is checked here because the answer is built before
    // recall runs and could not be taken back if it failed.
    if (payload.empty() || state_.locked() || !mixer_state::valid_mode(payload[0])) return {};
    std::vector<outgoing> out = {to_sender(make_frame(cmd_recall, bytes{payload[0]}))};
    const std::vector<outgoing> pushed = recall(payload[0]);
    out.insert(out.end(), pushed.begin(), pushed.end());
    return out;
}

std::vector<outgoing> responder::save_request(const bytes& payload) {
    // save stores as soon as it is called, so it comes after the lock check; it rejects numbers
    // outside 1 to 16 itself.
    if (payload.empty() || state_.locked() || !state_.save(payload[0])) return {};
    return {to_sender(make_frame(cmd_save, bytes{payload[0]}))};
}

std::vector<outgoing> responder::names(uint8_t cmd, const bytes& payload) {
    if (payload.empty()) return {};
    const uint8_t n = payload[0];
    const bool mode = cmd == cmd_mode_name || cmd == cmd_mode_name_write;
    // Modes count from 1 to 16 and channel slots from 0 to 63. Past this line n is in range for
    // mixer_state's name methods, which index without checking.
    if (mode ? !mixer_state::valid_mode(n) : n >= chan_name_slots) return {};
    switch (cmd) {
    case cmd_mode_name:
        return {to_sender(make_frame(cmd, with_text({n}, state_.mode_name(n))))};
    case cmd_chan_name:
        return {to_sender(make_frame(cmd, with_text({n}, state_.chan_name(n))))};
    case cmd_mode_name_write:
        state_.set_mode_name(n, text_of(payload, 1));
        break;
    default:
        state_.set_chan_name(n, text_of(payload, 1));
        break;
    }
    return {to_sender(make_frame(cmd, bytes{n}))};
}

std::vector<outgoing> responder::network_list() const {
    bytes out = {0};
    for (const std::string& name : admin_.networks()) {
        // The extra 1 is for the closing NUL. Names ab and c give 02, ab, 00, c, 00; the first
        // name that does not fit ends the list.
        if (out.size() + name.size() + 1 > frame_payload_max) break;
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
        ++out[0];
    }
    return {to_sender(make_frame(cmd_network_list, out))};
}

std::vector<outgoing> responder::kv_query(const bytes& payload) const {
    std::vector<outgoing> out;
    for (const std::string& text : admin_.answer(text_of(payload)))
        out.push_back(to_sender(make_frame(cmd_kv_query, text)));
    return out;
}

std::vector<outgoing> responder::kv_command(const bytes& payload) {
    const admin_result result = admin_.command(text_of(payload), state_.locked());
    std::vector<outgoing> out = {to_sender(make_frame(cmd_kv_command, result.text))};
    // The command was judged by the old lock state; the new one goes to every client, the sender
    // too.
    if (result.lock != lock_request::none) {
        const std::vector<outgoing> pushed = set_lock(result.lock == lock_request::lock);
        out.insert(out.end(), pushed.begin(), pushed.end());
    }
    return out;
}

std::vector<outgoing> responder::media(int client, const bytes& payload) {
    const media_output m = media_.request(client, payload);
    std::vector<outgoing> out;
    add_frames(out, route::sender, m.to_sender);
    add_frames(out, route::all, m.to_all);
    return out;
}

std::vector<outgoing> responder::forget_client(int client) {
    media_.forget_client(client);
    std::vector<outgoing> out;
    add_pushes(out, route::all, ownership_forget(state_, client));
    return out;
}

// Ignores the lock, which is what lets set_lock open a locked mixer. Ids above the table are
// dropped, and the rest are pushed even when the value is the same as before.
std::vector<outgoing> responder::set_values(const std::vector<id_value>& pairs) {
    std::vector<id_value> stored;
    for (const id_value& p : pairs)
        if (state_.set(p.id, p.value)) stored.push_back(p);
    std::vector<outgoing> out;
    add_pushes(out, route::all, stored);
    return out;
}

std::vector<outgoing> responder::recall(int n) {
    if (!state_.recall(n)) return {};
    std::vector<outgoing> out;
    // Only the mode number is pushed, not the values the recall changed.
    add_pushes(out, route::all, {{id_current_mode, static_cast<uint16_t>(n)}});
    return out;
}

std::vector<outgoing> responder::set_lock(bool locked) {
    return set_values({{id_lock_state, static_cast<uint16_t>(locked ? 1 : 0)}});
}

std::vector<outgoing> responder::factory_reset() {
    state_.factory_reset();
    admin_.reset();
    scenes_.clear();
    std::vector<outgoing> out;
    // The mode is 1 by now; as in recall, the other values are not pushed.
    add_pushes(out, route::all, {{id_current_mode, static_cast<uint16_t>(state_.current_mode())}});
    return out;
}

} // namespace vk::sim
