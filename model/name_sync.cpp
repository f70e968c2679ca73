/*
 * Pairs each kind of name with a read mask and a write mask. Setters and request calls mark slots,
 * the send methods turn at most one due slot per mask into a frame, and the replies clear the slot
 * again. Names live in names_ only, so a write or its retry carries the text stored at the time of
 * sending.
 */
#include "model/name_sync.h"
#include "model/frame_command.h"

#include <algorithm>

#include "model/engine_observer.h"
#include "model/frame_send.h"
#include "model/name_slots.h"
#include "model/rx_frame.h"

namespace vk {

name_sync::name_sync(name_slots& names, dev_link& link, engine_observer& observer)
    : names_(names), link_(link), observer_(observer), mode_read_(mode_name_slots),
      mode_write_(mode_name_slots), chan_read_(chan_name_slots), chan_write_(chan_name_slots) {}

void name_sync::mode_name_set(int n, const std::string& text) {
    // Storing also checks the number, so n - 1 is a valid slot below.
    if (!names_.set_mode_name_text(n, text)) return;
    mode_write_.request(n - 1);
}

void name_sync::chan_name_set(int slot, const std::string& text) {
    if (!names_.set_chan_custom_name(slot, text)) return;
    chan_write_.request(slot);
}

void name_sync::request_mode_names() {
    mode_read_.request_all();
}

void name_sync::request_chan_names() {
    chan_read_.request_all();
}

void name_sync::clear_all() {
    mode_read_.clear_all();
    mode_write_.clear_all();
    chan_read_.clear_all();
    chan_write_.clear_all();
}

void name_sync::send_request(name_mask& mask, uint8_t cmd, int first_number) {
    if (!mask.pending()) return;
    const int slot = mask.next_due();
    if (slot < 0) return;
    // Modes count from 1 on the wire and channels from 0: slot 0 goes out as 1 for a mode name and
    // as 0 for a channel name.
    const uint8_t payload[1] = {static_cast<uint8_t>(slot + first_number)};
    send_frame(link_, cmd, payload, sizeof payload);
}

void name_sync::send_write(name_mask& mask, uint8_t cmd, int first_number, bool mode_names) {
    if (!mask.pending()) return;
    const int slot = mask.next_due();
    if (slot < 0) return;
    const std::string& name =
        mode_names ? names_.mode_name_text(slot + first_number) : names_.chan_custom_name(slot);
    // One number byte and up to 31 text bytes, 32 in all. No terminator is sent; the frame length
    // ends the text.
    uint8_t payload[1 + name_max_bytes] = {static_cast<uint8_t>(slot + first_number)};
    const size_t n = std::min(name.size(), name_max_bytes);
    std::copy_n(name.begin(), n, payload + 1);
    send_frame(link_, cmd, payload, 1 + n);
}

void name_sync::send_mode_name_requests() {
    send_request(mode_read_, cmd_mode_name, 1);
}

void name_sync::send_mode_name_writes() {
    send_write(mode_write_, cmd_mode_name_write, 1, true);
}

void name_sync::send_chan_name_requests() {
    send_request(chan_read_, cmd_chan_name, 0);
}

void name_sync::send_chan_name_writes() {
    send_write(chan_write_, cmd_chan_name_write, 0, false);
}

void name_sync::on_mode_name(const rx_frame& frame) {
    if (!frame.has(3)) return;
    const int n = frame.byte(3);
    if (n < 1 || n > mode_name_slots) return;
    mode_read_.clear(n - 1);
    // The whole text: the slot cuts it between characters.
    names_.set_mode_name_text(n, frame.text(4));
    // The observer gets the stored text, which may be shorter than the one received.
    observer_.mode_name(n, names_.mode_name_text(n));
}

void name_sync::on_mode_name_written(const rx_frame& frame) {
    // A number of 0 becomes slot -1, which clear ignores, as it does slots past the end.
    if (frame.has(3)) mode_write_.clear(frame.byte(3) - 1);
}

void name_sync::on_chan_name(const rx_frame& frame) {
    if (!frame.has(3)) return;
    const int slot = frame.byte(3);
    if (slot >= chan_name_slots) return;
    chan_read_.clear(slot);
    names_.set_chan_custom_name(slot, frame.text(4));
    observer_.channel_name(slot, names_.chan_custom_name(slot));
}

void name_sync::on_chan_name_written(const rx_frame& frame) {
    if (frame.has(3)) chan_write_.clear(frame.byte(3));
}

} // namespace vk
