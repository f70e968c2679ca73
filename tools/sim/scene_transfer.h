// Moving whole stored modes in and out of the mixer: blocks of values, the 64
// text slots and the name are read straight from a stored mode; written ones
// collect in a staging copy that only a commit turns into the stored mode, so
// an interrupted import leaves the mode as it was.
#pragma once

#include <cstdint>
#include <map>

#include "tools/sim/frame_util.h"
#include "tools/sim/mixer_state.h"

namespace vk::sim {

class scene_transfer {
public:
    explicit scene_transfer(mixer_state& state) : state_(state) {}

    // The reply frame to one transfer request, or an empty vector when the
    // request names no valid mode or is malformed.
    bytes handle(uint8_t cmd, const bytes& payload);

    // Whether a write for mode n waits for its commit.
    bool staged(int n) const { return staging_.count(n) != 0; }
    // While off, every transfer request is ignored unanswered, as by a mixer
    // that stopped in the middle of a transfer.
    void set_answering(bool on) { answering_ = on; }
    bool answering() const { return answering_; }
    // Drops every uncommitted write (after a factory reset).
    void clear() { staging_.clear(); }

private:
    bytes read_block(const bytes& payload);
    bytes write_block(const bytes& payload);
    bytes read_text(const bytes& payload);
    bytes write_text(const bytes& payload);
    bytes read_name(const bytes& payload);
    bytes write_name(const bytes& payload);
    bytes commit(const bytes& payload);
    mode_image& staging(int n);

    mixer_state& state_;
    std::map<int, mode_image> staging_;
    bool answering_ = true;
};

} // namespace vk::sim
