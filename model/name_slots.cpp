/*
 * Stores names by slot, passing each one through name_slot_text so that the length limit holds for
 * defaults and later changes alike.
 */
#include "model/name_slots.h"

#include <cstdio>
#include <cstring>

#include "base/utf8_text.h"
#include "model/translation.h"

namespace vk {

namespace {

// Getters return references, so an out-of-range slot needs a text that outlives the call.
const std::string empty_text;

} // namespace

// A cut character would show as garbage on every screen that shows the name.
std::string name_slot_text(const std::string& text) {
    // Going through c_str() drops everything from the first NUL on, before the byte limit is
    // applied.
    return utf8_cut(std::string(text.c_str()), name_max_bytes);
}

name_slots::name_slots() {
    for (int m = 1; m <= mode_name_slots; ++m) {
        char buf[64];
        // A translation must keep exactly one %d, since it is used as the format.
        std::snprintf(buf, sizeof buf, tr("模式%d"), m);
        mode_[m - 1] = name_slot_text(buf);
    }
}

const std::string& name_slots::chan_custom_name(int strip) const {
    return strip >= 0 && strip < chan_name_slots ? chan_[strip] : empty_text;
}

const std::string& name_slots::mode_name_text(int m) const {
    return m >= 1 && m <= mode_name_slots ? mode_[m - 1] : empty_text;
}

bool name_slots::set_chan_custom_name(int strip, const std::string& text) {
    if (strip < 0 || strip >= chan_name_slots) return false;
    chan_[strip] = name_slot_text(text);
    return true;
}

bool name_slots::set_mode_name_text(int m, const std::string& text) {
    if (m < 1 || m > mode_name_slots) return false;
    mode_[m - 1] = name_slot_text(text);
    return true;
}

} // namespace vk
