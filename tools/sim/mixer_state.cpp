/*
 * Copies parameter values between the live table and the stored modes: save takes the whole table,
 * recall puts back all but the live ids, and a factory reset rewrites both sides. Names arriving
 * from outside go through clip_name before they are stored. The table and each mode image keep
 * param_count words, which lets recall index both with one id.
 */
#include "tools/sim/mixer_state.h"

#include <cstdio>
#include <utility>

#include "link/crc16.h"

namespace vk::sim {

namespace {

// Ids that describe the running hardware rather than a mix: a recall keeps them.
bool is_live_id(size_t id) {
    // The media range 2281 to 2292 takes in the player's ownership words and the lock state, so a
    // recall changes neither.
    return is_meter_id(static_cast<uint32_t>(id)) || (id >= id_media_first && id <= id_media_last);
}

std::string default_mode_name(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "Mode %d", n);
    return text;
}

} // namespace

std::string clip_name(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() <= name_max) return std::string(text);
    size_t end = name_max;
    // A two-byte character at 30 and 31 has its second byte at the cut, so end moves from 31 to 30
    // and the whole character goes.
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
        --end; // text[end] continues a sequence that would be cut
    return std::string(text.substr(0, end));
}

uint16_t table_checksum(const std::vector<uint16_t>& values) {
    std::vector<uint8_t> image;
    image.reserve(values.size() * 2);
    for (size_t id = 0; id < values.size(); ++id) {
        const uint16_t v = is_meter_id(static_cast<uint32_t>(id)) ? 0 : values[id];
        image.push_back(static_cast<uint8_t>(v));
        image.push_back(static_cast<uint8_t>(v >> 8));
    }
    return crc16(image.data(), image.size());
}

mixer_state::mixer_state(std::vector<uint16_t> factory) : factory_(std::move(factory)) {
    factory_.resize(param_count);
    factory_reset();
}

uint16_t mixer_state::get(uint32_t id) const {
    return id < param_count ? table_[id] : 0;
}

bool mixer_state::set(uint32_t id, uint16_t value, bool* changed) {
    if (changed) *changed = false;
    if (id >= param_count) return false;
    if (changed) *changed = table_[id] != value;
    table_[id] = value;
    return true;
}

bool mixer_state::recall(int n) {
    if (!valid_mode(n)) return false;
    const mode_image& image = mode(n);
    for (size_t id = 0; id < param_count; ++id)
        if (!is_live_id(id)) table_[id] = image.values[id];
    chan_names_ = image.chan_names;
    // The image may carry the mode number that was current when it was saved, so n is written
    // after the copy.
    table_[id_current_mode] = static_cast<uint16_t>(n);
    return true;
}

bool mixer_state::save(int n) {
    if (!valid_mode(n)) return false;
    mode_image& image = modes_[n - 1];
    image.values = table_;
    image.chan_names = chan_names_;
    return true;
}

void mixer_state::store_mode(int n, mode_image image) {
    // Padding a short image with zeros keeps recall from reading past its end.
    image.values.resize(param_count);
    image.name = clip_name(image.name);
    for (std::string& text : image.chan_names)
        text = clip_name(text);
    modes_[n - 1] = std::move(image);
}

void mixer_state::set_mode_name(int n, std::string_view text) {
    modes_[n - 1].name = clip_name(text);
}

void mixer_state::set_chan_name(int slot, std::string_view text) {
    chan_names_[slot] = clip_name(text);
}

void mixer_state::factory_reset() {
    // Unlike a recall, this replaces the live ids too.
    table_ = factory_;
    // Set before the modes are filled, so that every image starts with mode 1.
    table_[id_current_mode] = 1;
    chan_names_ = {};
    for (int n = 1; n <= mode_count; ++n)
        modes_[n - 1] = mode_image{table_, default_mode_name(n), {}};
}

} // namespace vk::sim
