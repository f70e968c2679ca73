// The media link: talks to the mixer's built-in media player. It sends player
// commands, turns the player's reply frames into events for the player page,
// and walks the folders of the mixer's USB disk so the page can list its files.
//
// What a mixer sends (command 0x71 frames, always 17 bytes in all):
//   - status (byte 3 below 0x80): device state, source, player state, track
//     counters and time, format; see media_status.
//   - position (byte 3 = 0x80): elapsed seconds, total time, playing file id.
//   - chunk (byte 3 = 0x82): byte 4 = count c (1 .. 10), bytes 5 .. 4+c = the
//     next bytes of the item stream (messages described in media_item.h).
// Any of them counts as a sign of life; after 4 s without one the player is
// reported absent (source 0, player state 1).
//
// What a mixer must answer during a walk (requests are command 0x72 frames):
//   - enter folder F (payload Fh Fh D1 Fl Fl D2 02 00 D0; the root is F = 0):
//     one item message for the folder's first entry, or a message of kind 2
//     when the folder is empty.
//   - next item after index i (payload i_lo i_hi D1 08 00 D0): one item
//     message for the entry after i in the same folder.
//   Each entry message carries the item index, the file or folder flag, the
//   file id and the name; the last entry of a folder has the last flag. The
//   walk then enters the subfolders of that folder, in listing order, by their
//   file ids. A request left unanswered for 2 s is sent again, ten times at
//   most; then the walk ends with "no answer". A message of kind 0 (the
//   playing file) may arrive at any time.
//
// Player commands hold the item stream back for 2 s (no parsing, no retries)
// so the player can act on them first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/media/media_events.h"
#include "model/media/media_item.h"
#include "model/media/media_log.h"
#include "model/media/media_requests.h"
#include "model/media/media_status.h"
#include "model/media/media_walk.h"
#include "model/media_port.h"

namespace vk {

class clock_source;
class ring_buffer;
struct app_state;

// Size of every media reply frame, header and CRC included.
constexpr size_t media_frame_size = 17;
// Largest chunk of the item stream one frame carries.
constexpr size_t media_chunk_max = 10;
// No media frame for longer than this: the player counts as absent.
constexpr uint32_t media_silence_ms = 4000;
// After a player command, the item stream waits this long.
constexpr uint32_t media_hold_off_ms = 2000;

// Sub-kinds (byte 3) of a media reply frame.
constexpr uint8_t media_sub_position = 0x80;
constexpr uint8_t media_sub_chunk = 0x82;

// Name of a source code: "none", "sd card", ..., "unknown" for unknown codes.
const char* media_source_name(int code);

class media_link : public media_port {
public:
    // Sends one complete frame; returns what the transport returns.
    using frame_sender = std::function<int(const uint8_t* frame, size_t size)>;

    media_link(const app_state& state, clock_source& clock, frame_sender send,
               media_log_sink log_sink = nullptr, size_t folder_limit = media_folder_limit);
    ~media_link() override;

    // Back to the state after construction: no walk, no known player state.
    void media_init();
    // Copies the handlers; not to be called from inside a handler.
    void media_set_events(const media_events& events);

    void media_on_frame(const uint8_t* frame, size_t size) override;
    void media_poll() override;
    uint32_t media_next_poll_ms() override;

    // Frames and sends one request payload; the transport's result.
    int media_send(const uint8_t* payload, size_t n);

    // Asked before every player command: a command the user's write gate
    // refuses (link lost, mixer locked) is not sent. Empty: always sent.
    void media_set_command_gate(std::function<bool()> allowed) {
        command_allowed_ = std::move(allowed);
    }

    // Player commands. Each holds the item stream back, then sends.
    void media_play();
    void media_pause();
    void media_bt_play_pause();
    void media_previous();
    void media_next();
    void media_repeat();
    void media_record();
    void media_select_udisk();
    void media_select_record();
    void media_select_bluetooth();
    void media_select_usb_audio();
    // S/PDIF input 0 .. 2; other inputs are not sent.
    void media_select_spdif(int input);
    void media_play_file(uint32_t file_id);

    void media_scan_start();
    void media_scan_cancel();
    bool media_scan_running() const { return walk_.running(); }

    uint8_t media_device_state() const { return status_.device_state(); }
    int media_source() const { return status_.source(); }
    int media_player_state() const { return status_.player_state(); }
    bool media_bt_connected() const { return status_.bt_connected(); }
    bool media_bt_playing() const { return status_.bt_playing(); }
    int media_song_count() const { return walk_.song_count(); }
    const media_walk& walk() const { return walk_; }
    const media_status& status() const { return status_; }

private:
    void send_request(const media_request& request);
    void send_command(const media_request& request);
    void on_chunk(const uint8_t* frame);
    void check_silence(uint32_t now);
    // False while a player command holds the stream back; `retries` tells
    // whether this poll may check the walk's retries.
    bool hold_off_over(uint32_t now, bool& retries);
    void handle_message(const uint8_t* message, size_t size, uint32_t now);

    clock_source& clock_;
    frame_sender send_;
    std::function<bool()> command_allowed_;
    media_log log_;
    media_events events_;
    std::unique_ptr<ring_buffer> ring_;
    media_status status_;
    media_walk walk_;
    media_item item_;
    uint32_t last_frame_time_ = 0;
    bool command_pending_ = false;
    uint32_t command_time_ = 0;
};

} // namespace vk
