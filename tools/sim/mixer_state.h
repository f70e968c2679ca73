// The simulated mixer's memory: the live parameter table, the channel names, and
// the 16 stored modes (each a full table image, a name and 64 channel names).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

struct mode_image {
    std::vector<uint16_t> values; // param_count words
    std::string name;
    std::array<std::string, chan_name_slots> chan_names;
};

// Cuts `text` at its first NUL and to at most name_max bytes, never inside a
// UTF-8 sequence.
std::string clip_name(std::string_view text);

// CRC-16 of a table image (little-endian words) with the meter ids counted as 0,
// so two tables compare equal whatever their meters show.
uint16_t table_checksum(const std::vector<uint16_t>& values);

class mixer_state {
public:
    // `factory` holds the values a factory reset restores (param_count words).
    explicit mixer_state(std::vector<uint16_t> factory);

    uint16_t get(uint32_t id) const;
    // Stores a value; false for ids above the table. Returns through `changed`
    // whether the value differs from the previous one.
    bool set(uint32_t id, uint16_t value, bool* changed = nullptr);
    const std::vector<uint16_t>& table() const { return table_; }

    int current_mode() const { return table_[id_current_mode]; }
    bool locked() const { return table_[id_lock_state] != 0; }

    // Loads stored mode n (1 .. 16) into the table and the channel names, keeping
    // the live meter and media ids; sets the current mode. False for other n.
    bool recall(int n);
    // Stores the table and the channel names into mode n (its name is kept).
    bool save(int n);

    static bool valid_mode(int n) { return n >= 1 && n <= mode_count; }
    const mode_image& mode(int n) const { return modes_[n - 1]; }
    void store_mode(int n, mode_image image);

    const std::string& mode_name(int n) const { return modes_[n - 1].name; }
    void set_mode_name(int n, std::string_view text);
    const std::string& chan_name(int slot) const { return chan_names_[slot]; }
    void set_chan_name(int slot, std::string_view text);

    // Back to the state of a fresh start: factory table in the live table and in
    // every stored mode, default mode names, empty channel names.
    void factory_reset();

private:
    std::vector<uint16_t> factory_;
    std::vector<uint16_t> table_;
    std::array<std::string, chan_name_slots> chan_names_;
    std::array<mode_image, mode_count> modes_;
};

} // namespace vk::sim
