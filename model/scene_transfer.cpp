/*
 * Builds the frames that read or write one stored mode and files the replies into a single record
 * of image, channel names and mode name. A request notes its mode, and its offset or name index
 * where it has one, clears its done flag and sends; on_reply accepts a frame that echoes those
 * values, stores what a read brought and sets the flag. The record remembers just the last
 * request, so requests must go one at a time, and it must be filled before a write.
 */
#include "model/scene_transfer.h"
#include "model/frame_command.h"

#include <algorithm>

#include "link/frame_codec.h"
#include "model/frame_send.h"
#include "model/name_slots.h"
#include "model/rx_frame.h"

namespace vk {

namespace {

constexpr size_t block_header = 4; // mode, count, offset
constexpr size_t block_words_max = (frame_payload_max - block_header) / 2;

// [lead bytes..., name characters], the name cut to a slot's length.
size_t name_payload(uint8_t* buf, size_t lead, const std::string& name) {
    // The cut counts bytes, and no terminator is added; callers size buf for the lead plus
    // name_max_bytes.
    const size_t n = std::min(name.size(), name_max_bytes);
    std::copy_n(name.begin(), n, buf + lead);
    return lead + n;
}

} // namespace

scene_transfer::scene_transfer(dev_link& link) : link_(link) {}

std::string& scene_transfer::chan_name(int i) {
    // scratch_ is emptied on each such call, so text stored through it is not kept for the next
    // one.
    if (i < 0 || i >= xfer_chan_name_count) {
        scratch_.clear();
        return scratch_;
    }
    return chan_names_[i];
}

void scene_transfer::begin(int mode) {
    mode_ = mode;
    offset_ = 0;
    name_index_ = 0;
    done_.fill(false);
    image_.fill(0);
    for (std::string& name : chan_names_)
        name.clear();
    mode_name_.clear();
}

// Must run before the frame is sent, or it could erase the flag of a quick answer.
void scene_transfer::start(flag f, int mode) {
    mode_ = mode;
    done_[f] = false;
}

void scene_transfer::send(uint8_t cmd, const uint8_t* payload, size_t len) {
    send_frame(link_, cmd, payload, len);
}

void scene_transfer::xfer_read_block(int mode, uint16_t offset, int count) {
    // Returns before start, so the request in flight and its flag stay as they were.
    if (count < 0 || static_cast<size_t>(count) > block_words_max) return;
    start(block_read, mode);
    offset_ = offset;
    uint8_t p[block_header] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(count)};
    put_u16(p, 2, offset);
    send(cmd_scene_read_block, p, sizeof p);
}

void scene_transfer::xfer_write_block(int mode, uint16_t offset, int count) {
    if (count < 0 || static_cast<size_t>(count) > block_words_max) return;
    start(block_written, mode);
    offset_ = offset;
    uint8_t p[frame_payload_max] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(count)};
    size_t pos = put_u16(p, 2, offset);
    for (int k = 0; k < count; ++k) {
        const int index = offset + k;
        // Words past the last parameter go out as 0 so that the frame keeps its announced length:
        // a block of 60 at 2580 has 39 stored words and 21 zeros.
        pos = put_u16(p, pos, index <= param_last_id ? image_[index] : 0);
    }
    send(cmd_scene_write_block, p, pos);
}

void scene_transfer::xfer_read_chan_name(int mode, int i) {
    start(chan_name_read, mode);
    name_index_ = i;
    const uint8_t p[2] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(i)};
    send(cmd_scene_chan_name, p, sizeof p);
}

void scene_transfer::xfer_write_chan_name(int mode, int i) {
    if (i < 0 || i >= xfer_chan_name_count) return;
    start(chan_name_written, mode);
    name_index_ = i;
    uint8_t p[2 + name_max_bytes] = {static_cast<uint8_t>(mode), static_cast<uint8_t>(i)};
    send(cmd_scene_chan_name_write, p, name_payload(p, 2, chan_names_[i]));
}

void scene_transfer::xfer_read_mode_name(int mode) {
    start(mode_name_read, mode);
    const uint8_t p[1] = {static_cast<uint8_t>(mode)};
    send(cmd_scene_mode_name, p, sizeof p);
}

void scene_transfer::xfer_write_mode_name(int mode) {
    start(mode_name_written, mode);
    uint8_t p[1 + name_max_bytes] = {static_cast<uint8_t>(mode)};
    send(cmd_scene_mode_name_write, p, name_payload(p, 1, mode_name_));
}

void scene_transfer::xfer_commit(int mode) {
    start(committed, mode);
    const uint8_t p[1] = {static_cast<uint8_t>(mode)};
    send(cmd_scene_commit, p, sizeof p);
}

bool scene_transfer::on_block_read(const rx_frame& frame) {
    // A repeated request can be answered twice: once the job has moved on to offset 60, a second
    // reply for offset 0 no longer matches and is dropped.
    if (!frame.has(6) || frame.word(5) != offset_) return false;
    // The words start at byte 7, two bytes each: for n = 60 the last byte is 126. A short frame is
    // refused before anything is stored.
    const size_t n = frame.byte(4);
    // The reply must carry all n words it announces.
    if (n > 0 && !frame.has(7 + 2 * n - 1)) return false;
    for (size_t k = 0; k < n; ++k) {
        const size_t index = size_t{offset_} + k;
        if (index <= param_last_id) image_[index] = frame.word(7 + 2 * k);
    }
    done_[block_read] = true;
    return true;
}

bool scene_transfer::on_reply(const rx_frame& frame) {
    if (!frame.has(3) || frame.byte(3) != mode_) return false;
    switch (frame.command()) {
    case cmd_scene_read_block:
        return on_block_read(frame);
    case cmd_scene_chan_name:
        // xfer_read_chan_name passes on the index it is given; the bound here keeps the store
        // inside chan_names_.
        if (!frame.has(4) || frame.byte(4) != name_index_ || name_index_ >= xfer_chan_name_count)
            return false;
        chan_names_[name_index_] = name_slot_text(frame.text(5));
        done_[chan_name_read] = true;
        return true;
    case cmd_scene_mode_name:
        mode_name_ = name_slot_text(frame.text(4));
        done_[mode_name_read] = true;
        return true;
    case cmd_scene_write_block:
        if (!frame.has(6) || frame.word(5) != offset_) return false;
        done_[block_written] = true;
        return true;
    case cmd_scene_chan_name_write:
        if (!frame.has(4) || frame.byte(4) != name_index_) return false;
        done_[chan_name_written] = true;
        return true;
    // No offset or index to compare here: command and mode are the whole match, as for the commit.
    case cmd_scene_mode_name_write:
        done_[mode_name_written] = true;
        return true;
    case cmd_scene_commit:
        done_[committed] = true;
        return true;
    default:
        return false;
    }
}

} // namespace vk
