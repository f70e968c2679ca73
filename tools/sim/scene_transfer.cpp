/*
 * Answers one transfer request at a time for a stored mode. Reads copy from the mixer state,
 * writes go into a private copy kept per mode, and a commit moves that copy into the state. Until
 * the commit, a read still returns the old contents, even right after an acknowledged write.
 */
#include "tools/sim/scene_transfer.h"

#include <algorithm>
#include <string>

#include "link/frame_codec.h"

namespace vk::sim {

namespace {

constexpr size_t block_head = 4; // mode, count, offset
// Most words one block reply can carry.
constexpr size_t block_words_max = (frame_payload_max - block_head) / 2;

bytes reply(uint8_t cmd, bytes payload) {
    return make_frame(cmd, payload);
}

// An index at or past the end gives an empty string, so a write that carries only its header bytes
// passes on empty text.
std::string text_from(const bytes& payload, size_t from) {
    return from < payload.size() ? std::string(payload.begin() + from, payload.end())
                                 : std::string();
}

} // namespace

bytes scene_transfer::handle(uint8_t cmd, const bytes& payload) {
    // The handlers index payload[0] without a check of their own, so these tests must stay ahead
    // of the switch.
    if (!answering_ || payload.empty() || !mixer_state::valid_mode(payload[0])) return {};
    switch (cmd) {
    case cmd_scene_read_block:
        return read_block(payload);
    case cmd_scene_write_block:
        return write_block(payload);
    case cmd_scene_read_text:
        return read_text(payload);
    case cmd_scene_write_text:
        return write_text(payload);
    case cmd_scene_read_name:
        return read_name(payload);
    case cmd_scene_write_name:
        return write_name(payload);
    case cmd_scene_commit:
        return commit(payload);
    default:
        return {};
    }
}

bytes scene_transfer::read_block(const bytes& payload) {
    if (payload.size() < block_head) return {};
    // Asking for more than fits gives a shorter block, and the reply header carries the reduced
    // count to match.
    const size_t count = std::min<size_t>(payload[1], block_words_max);
    const uint16_t offset = get_be16(&payload[2]);
    const std::vector<uint16_t>& values = state_.mode(payload[0]).values;
    bytes out = {payload[0], static_cast<uint8_t>(count), payload[2], payload[3]};
    for (size_t i = 0; i < count; ++i) {
        const size_t id = size_t{offset} + i;
        // Ids past the table read as 0, so the reply still holds count words. Adding in size_t
        // keeps 65535 + 1 from wrapping to id 0.
        put_be16(out, id < values.size() ? values[id] : 0);
    }
    return reply(cmd_scene_read_block, out);
}

bytes scene_transfer::write_block(const bytes& payload) {
    // A payload under four bytes gets count 0 and then fails the size test. With count 3 it must
    // hold at least 4 + 2 * 3 = 10 bytes.
    const size_t count = payload.size() >= block_head ? payload[1] : 0;
    if (payload.size() < block_head + 2 * count) return {};
    const uint16_t offset = get_be16(&payload[2]);
    std::vector<uint16_t>& values = staging(payload[0]).values;
    for (size_t i = 0; i < count; ++i) {
        const size_t id = size_t{offset} + i;
        // Words aimed past the table are dropped, yet the reply acknowledges the whole block.
        if (id < values.size()) values[id] = get_be16(&payload[block_head + 2 * i]);
    }
    return reply(cmd_scene_write_block, {payload[0], payload[1], payload[2], payload[3]});
}

bytes scene_transfer::read_text(const bytes& payload) {
    if (payload.size() < 2 || payload[1] >= chan_name_slots) return {};
    const std::string& text = state_.mode(payload[0]).chan_names[payload[1]];
    bytes out = {payload[0], payload[1]};
    out.insert(out.end(), text.begin(), text.end());
    return reply(cmd_scene_read_text, out);
}

bytes scene_transfer::write_text(const bytes& payload) {
    if (payload.size() < 2 || payload[1] >= chan_name_slots) return {};
    staging(payload[0]).chan_names[payload[1]] = clip_name(text_from(payload, 2));
    return reply(cmd_scene_write_text, {payload[0], payload[1]});
}

bytes scene_transfer::read_name(const bytes& payload) {
    const std::string& name = state_.mode_name(payload[0]);
    bytes out = {payload[0]};
    out.insert(out.end(), name.begin(), name.end());
    return reply(cmd_scene_read_name, out);
}

bytes scene_transfer::write_name(const bytes& payload) {
    staging(payload[0]).name = clip_name(text_from(payload, 1));
    return reply(cmd_scene_write_name, {payload[0]});
}

bytes scene_transfer::commit(const bytes& payload) {
    const auto it = staging_.find(payload[0]);
    // A commit with nothing staged changes nothing but is still answered, so a client that lost
    // the reply can repeat it.
    if (it != staging_.end()) {
        state_.store_mode(payload[0], std::move(it->second));
        staging_.erase(it);
    }
    return reply(cmd_scene_commit, {payload[0]});
}

// The first write copies the stored mode, so a transfer that sends only some values or names keeps
// the rest. Later writes reuse that copy, which does not pick up changes made to the stored mode
// in between.
mode_image& scene_transfer::staging(int n) {
    const auto it = staging_.find(n);
    if (it != staging_.end()) return it->second;
    return staging_.emplace(n, state_.mode(n)).first->second;
}

} // namespace vk::sim
