// The player page's sources: the drop-down's four entries (U-disk playback,
// recording, Bluetooth, optical), each a source value and the sub-view that
// shows it, their labels, and the player command that selects a value.
//
// A source value is the player's source code; the S/PDIF source (10) carries
// its input number too, as 10 + 256 x input.
#pragma once

#include <array>
#include <string>

namespace vk {

class media_link;

namespace source_value {
constexpr int udisk = 2;
constexpr int record = 5;
constexpr int bluetooth = 6;
constexpr int usb_audio = 9;
constexpr int coaxial = 10;  // S/PDIF input 0
constexpr int optical = 522; // S/PDIF input 2
} // namespace source_value

constexpr int spdif_value(int input) {
    return 10 + 256 * input;
}
constexpr int source_code_of(int value) {
    return value & 0xFF;
}
constexpr int spdif_input_of(int value) {
    return value >> 8;
}

// The drop-down's entries, in order.
constexpr std::array<int, 4> source_entries = {source_value::udisk, source_value::record,
                                               source_value::bluetooth, source_value::optical};
constexpr int source_entry_count = static_cast<int>(source_entries.size());

// The entry showing `value`, or -1.
int source_entry_of(int value);
// The label of a value in the current language; "undef" for unknown values.
std::string source_label(int value);

// Sends the player command that selects `value` (U-disk, record, Bluetooth,
// USB audio or an S/PDIF input); other values send nothing.
void source_select(media_link& media, int value);

} // namespace vk
