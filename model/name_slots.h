// The custom channel names (64 slots, slot = strip number) and the 16 mode
// names the mixer stores. The protocol engine fills and sends them.
#pragma once

#include <array>
#include <string>

namespace vk {

constexpr int chan_name_slots = 64;
constexpr int mode_name_slots = 16;
constexpr size_t name_max_bytes = 31; // a slot holds 32 bytes with the terminator

// A name as a slot keeps it: up to its first NUL, at most 31 bytes, never
// ending inside a UTF-8 character. Names received whole from the mixer go
// through this too.
std::string name_slot_text(const std::string& text);

class name_slots {
public:
    // Channel names start empty; mode names are "模式%d" (translated) with 1 ... 16.
    name_slots();

    // The slot's text; empty for strips outside 0 ... 63.
    const std::string& chan_custom_name(int strip) const;
    // The name of mode m (1 ... 16); empty otherwise.
    const std::string& mode_name_text(int m) const;

    // Store at most 31 bytes of `text` (up to its first NUL); out-of-range slots
    // are ignored. False when nothing was stored.
    bool set_chan_custom_name(int strip, const std::string& text);
    bool set_mode_name_text(int m, const std::string& text);

private:
    std::array<std::string, chan_name_slots> chan_{};
    std::array<std::string, mode_name_slots> mode_{};
};

} // namespace vk
