/*
 * Plays the mixer's media player: request carries out a client's commands, and tick moves time on.
 * Listing replies go to the asking client alone, while track announcements and status go to
 * everyone. A client lists a folder by entering it, which yields the first entry, and then asking
 * for each next one; cursor_ remembers the folder per client. track_ is an index into the play
 * order of media_disk::files, with -1 for no track. Source, state and elapsed time are shared by
 * all clients.
 */
#include "tools/sim/media_player.h"

#include <cstdio>

#include "tools/sim/protocol_ids.h"

namespace vk::sim {

namespace {

enum opcode : uint8_t {
    op_play = 0xA0,
    op_pause = 0xA1,
    op_bt_play_pause = 0xA2,
    op_previous = 0xA4,
    op_next = 0xA6,
    op_udisk = 0xA8,
    op_repeat = 0xAA,
    op_usb_audio = 0xB5,
    op_spdif = 0xC3,
    op_bluetooth = 0xC7,
    op_record_source = 0xC8,
    op_walk = 0xD0,
    op_arg_high = 0xD1,
    op_arg_low = 0xD2,
    op_record = 0xE0,
};

// Values of op_walk, which select what the walk does with the argument.
enum walk_op : uint16_t { op_play_file = 1, op_enter_folder = 2, op_next_item = 8 };

// The first payload byte tells replies apart: status frames start with 0, 2 or 4, position frames
// with this.
constexpr uint8_t sub_position = 0x80;
constexpr uint8_t device_udisk = 2;
constexpr uint8_t device_usb_audio = 4;
constexpr size_t media_payload = 12;

bytes media_frame(bytes payload) {
    payload.resize(media_payload, 0);
    return make_frame(cmd_media_reply, payload);
}

void append(std::vector<bytes>& out, const std::vector<bytes>& frames) {
    out.insert(out.end(), frames.begin(), frames.end());
}

} // namespace

media_player::media_player(media_disk disk) : disk_(std::move(disk)) {}

// A payload is a row of three-byte commands: value low byte, value high byte, opcode. The argument
// halves must precede the command using them: 01 00 D1, 11 01 D2, 02 00 D0 enters folder
// 0x00010111. They last for the rest of this payload only.
media_output media_player::request(int client, const bytes& payload) {
    media_output out;
    uint32_t high = 0, low = 0;
    bool changed = false;
    for (size_t i = 0; i + 3 <= payload.size(); i += 3) {
        const uint16_t value = static_cast<uint16_t>(payload[i] | payload[i + 1] << 8);
        const uint8_t op = payload[i + 2];
        if (op == op_arg_high) {
            high = value;
        } else if (op == op_arg_low) {
            low = value;
        } else {
            run(client, op, value, high << 16 | low, out);
            // Listing a folder changes nothing, so it brings no status; every other command does,
            // once per request however many there are.
            changed = changed || op != op_walk || value == op_play_file;
        }
    }
    if (changed) append(out.to_all, status_frames());
    return out;
}

void media_player::run(int client, uint8_t opcode, uint16_t value, uint32_t arg,
                       media_output& out) {
    switch (opcode) {
    case op_walk:
        if (value == op_enter_folder) walk_enter(client, arg, out);
        // Here the upper half of the argument is not part of an id but the index of the entry the
        // client already has.
        if (value == op_next_item) walk_next(client, static_cast<uint16_t>(arg >> 16), out);
        if (value == op_play_file) {
            const auto files = disk_.files();
            // Finds the play-order index of the file; an id that is no file starts nothing.
            for (size_t i = 0; i < files.size(); ++i)
                if (files[i]->id == arg) start_track(static_cast<int>(i), out);
        }
        break;
    case op_play:
        // A paused track resumes where it stopped, while an idle player starts its track from the
        // beginning. Playing and recording are left alone.
        if (state_ == player_paused)
            state_ = player_playing;
        else if (state_ == player_idle)
            start_track(track_ < 0 ? 0 : track_, out);
        break;
    case op_pause:
        if (state_ == player_playing) state_ = player_paused;
        break;
    case op_bt_play_pause:
        if (source_ == source_bluetooth) bt_playing_ = !bt_playing_;
        break;
    case op_previous:
        step_track(-1, out);
        break;
    case op_next:
        step_track(1, out);
        break;
    case op_repeat:
        repeat_one_ = !repeat_one_;
        break;
    case op_record:
        toggle_record();
        break;
    case op_udisk:
        select_source(source_udisk, 0);
        break;
    case op_record_source:
        select_source(source_record, 0);
        break;
    case op_bluetooth:
        select_source(source_bluetooth, 0);
        break;
    case op_usb_audio:
        select_source(source_usb_audio, 0);
        break;
    case op_spdif:
        // Inputs are numbered 1 to 3 in the request and 0 to 2 in the state; other values are
        // ignored.
        if (value >= 1 && value <= 3) select_source(source_spdif, static_cast<uint8_t>(value - 1));
        break;
    default:
        break;
    }
}

void media_player::walk_enter(int client, uint32_t folder_id, media_output& out) {
    if (!udisk_) return;
    const disk_entry* dir = disk_.find(folder_id);
    // Stores the id rather than a pointer, which a later addition to the disk could invalidate.
    cursor_[client] = folder_id;
    // An unknown id or a file gets the same answer as an empty folder, so the client isn't left
    // waiting.
    if (!dir || dir->is_file || dir->children.empty()) {
        append(out.to_sender, chunk_frames(empty_folder_message(folder_id)));
        return;
    }
    send_entry(*dir, 0, out);
}

void media_player::walk_next(int client, uint16_t index, media_output& out) {
    const auto at = cursor_.find(client);
    if (!udisk_ || at == cursor_.end()) return;
    // Widening before the addition keeps index 65535 from wrapping to 0 and sending the first
    // entry again.
    if (const disk_entry* dir = disk_.find(at->second)) send_entry(*dir, size_t{index} + 1, out);
}

void media_player::send_entry(const disk_entry& dir, size_t index, media_output& out) {
    // Asking beyond the last entry gets no reply; the flag on that entry has already marked the
    // end.
    if (dir.is_file || index >= dir.children.size()) return;
    const bool last = index + 1 == dir.children.size();
    append(out.to_sender, chunk_frames(item_message(item_entry, static_cast<uint16_t>(index),
                                                    dir.children[index], last)));
}

// Does nothing unless the disk is present, selected and holds a file. Otherwise it restarts the
// clock and announces the track to all clients.
void media_player::start_track(int track, media_output& out) {
    const auto files = disk_.files();
    if (!udisk_ || source_ != source_udisk || files.empty()) return;
    // Wraps an index past the end: with 9 files, 9 becomes 0.
    track_ = track % static_cast<int>(files.size());
    elapsed_ = 0;
    state_ = player_playing;
    const disk_entry& file = *files[track_];
    const bytes message =
        item_message(item_playing, static_cast<uint16_t>(disk_.index_of(file.id)), file, false);
    append(out.to_all, chunk_frames(message));
}

void media_player::step_track(int delta, media_output& out) {
    const int count = static_cast<int>(disk_.files().size());
    if (count == 0 || source_ != source_udisk) return;
    const int from = track_ < 0 ? 0 : track_;
    // Adding count keeps the sum from going negative: from 0 back by one with 9 files gives (0 - 1
    // + 9) % 9 = 8.
    start_track((from + delta + count) % count, out);
}

void media_player::select_source(uint8_t source, uint8_t spdif_input) {
    // Choosing the current source again keeps playback going, and a recording outlasts a change of
    // source. track_ and elapsed_ are kept either way.
    if (source_ != source && state_ != player_recording) state_ = player_idle;
    source_ = source;
    spdif_input_ = spdif_input;
}

// The first call starts the clock that tick advances; the second stops it and stores a file of
// that length in "RECORD".
void media_player::toggle_record() {
    if (source_ != source_record || !udisk_) return;
    if (state_ != player_recording) {
        state_ = player_recording;
        record_seconds_ = 0;
        return;
    }
    state_ = player_idle;
    char name[24];
    // The number wraps after 9999 to stay at four digits.
    std::snprintf(name, sizeof name, "REC%04d.WAV", ++recordings_ % 10000);
    disk_.add_file("RECORD", name, format_wav, record_seconds_);
}

void media_player::set_disk(media_disk disk) {
    disk_ = std::move(disk);
    // Folder ids and track positions belong to the old disk, so each client must enter a folder
    // again.
    cursor_.clear();
    track_ = -1;
    elapsed_ = 0;
    if (state_ != player_recording) state_ = player_idle;
}

void media_player::add_file(const std::string& folder, const std::string& name, int seconds) {
    disk_.add_file(folder, name, format_mp3, seconds);
}

void media_player::set_udisk(bool present) {
    udisk_ = present;
    // The track is kept, so play can start it again from the beginning once the disk is back.
    if (!present && source_ == source_udisk) state_ = player_idle;
}

// The pointer refers into the disk's tree, so it is good only until the disk changes.
const disk_entry* media_player::current_file() const {
    const auto files = disk_.files();
    return track_ >= 0 && track_ < static_cast<int>(files.size()) ? files[track_] : nullptr;
}

// Each call counts as one second of playing or recording, and returns status frames even when
// nothing moves.
std::vector<bytes> media_player::tick() {
    std::vector<bytes> out;
    const disk_entry* file = current_file();
    if (state_ == player_recording) ++record_seconds_;
    // The short circuit advances elapsed_ only while a file plays. A 95-second file ends on the
    // 95th tick.
    if (state_ == player_playing && file && ++elapsed_ >= file->seconds) {
        media_output next;
        if (repeat_one_)
            elapsed_ = 0;
        else
            step_track(1, next);
        append(out, next.to_all);
    }
    append(out, status_frames());
    return out;
}

std::vector<bytes> media_player::status_frames() const {
    const disk_entry* file = current_file();
    const bool bt = source_ == source_bluetooth;
    const int shown = source_ == source_record ? record_seconds_ : elapsed_;
    const uint16_t total = static_cast<uint16_t>(disk_.files().size());
    // Counts from 1, so no track (-1) is sent as 0.
    const uint16_t current = static_cast<uint16_t>(track_ + 1);
    // The format sits in the upper four bits and bit 3 marks repeat: an MP3 on repeat gives 0x18.
    uint8_t format_repeat =
        static_cast<uint8_t>((file ? file->format << 4 : 0) | (repeat_one_ ? 8 : 0));
    // Twelve bytes, filling the payload exactly. For Bluetooth the last two carry connection and
    // play state instead of seconds and format. Counts go low byte first, unlike the id in the
    // position frame.
    bytes status = {
        static_cast<uint8_t>(udisk_       ? device_udisk
                             : usb_audio_ ? device_usb_audio
                                          : 0),
        source_,
        source_ == source_spdif ? spdif_input_ : state_,
        0,
        0,
        static_cast<uint8_t>(total),
        static_cast<uint8_t>(total >> 8),
        static_cast<uint8_t>(current),
        static_cast<uint8_t>(current >> 8),
        static_cast<uint8_t>(shown / 60),
        static_cast<uint8_t>(bt ? (bt_connected_ ? 0 : 1) : shown % 60),
        static_cast<uint8_t>(bt ? (bt_playing_ ? 0 : 0x10) : format_repeat),
    };
    std::vector<bytes> out = {media_frame(status)};
    if (file && (state_ == player_playing || state_ == player_paused)) {
        // Carries only the seconds of the elapsed time; its minutes are in the status frame sent
        // just before.
        bytes position = {sub_position, static_cast<uint8_t>(elapsed_ % 60),
                          static_cast<uint8_t>(file->seconds / 60),
                          static_cast<uint8_t>(file->seconds % 60)};
        put_be32(position, file->id);
        put_be32(position, 0);
        out.push_back(media_frame(position));
    }
    return out;
}

// The track counts from 1 as in the status frame, and elapsed shows the recording's length while
// one runs.
std::string media_player::summary() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "source=%d state=%d track=%d elapsed=%d repeat=%d udisk=%d files=%zu", source_,
                  state_, track_ + 1, state_ == player_recording ? record_seconds_ : elapsed_,
                  repeat_one_ ? 1 : 0, udisk_ ? 1 : 0, disk_.files().size());
    return text;
}

} // namespace vk::sim
