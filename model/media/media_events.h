// What the media link reports to the player page. Every handler may be empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vk {

struct media_folder;

// Why a walk ended (scan finished event).
enum media_scan_reason : int {
    media_scan_done = 0,
    media_scan_cancelled = 1,
    media_scan_no_answer = 2,
    media_scan_out_of_memory = 3,
};

// Source codes of the player (media_source_name gives their names).
namespace media_sources {
constexpr int none = 0;
constexpr int sd_card = 1;
constexpr int udisk = 2;
constexpr int fm = 3;
constexpr int linein = 4;
constexpr int record = 5;
constexpr int bluetooth = 6;
constexpr int usb_audio = 9;
constexpr int spdif = 10;
} // namespace media_sources

// Player state codes.
constexpr int media_player_idle = 1;
constexpr int media_player_playing = 2;
constexpr int media_player_holding = 3; // a further state that shows a current track
constexpr int media_player_recording = 5;

// Status bytes 3 .. 14 of a status frame, as the raw status event passes them.
constexpr size_t media_status_bytes = 12;

struct media_track_status {
    uint16_t total = 0;   // tracks the player reports
    uint16_t current = 0; // current track number
    uint8_t minutes = 0;  // elapsed
    uint8_t seconds = 0;
    uint8_t format = 0; // 1 MP3, 2 WAV, 3 WMA, 4 APE, 5 FLAC
    bool repeat_one = false;
};

struct media_position {
    uint8_t seconds = 0; // elapsed
    uint8_t total_minutes = 0;
    uint8_t total_seconds = 0;
    uint32_t file_id = 0;      // the playing file
    uint32_t second_value = 0; // passed on, not used
};

struct media_events {
    std::function<void()> udisk_inserted;
    std::function<void()> udisk_removed;
    std::function<void()> usb_audio_inserted;
    std::function<void()> usb_audio_removed;
    std::function<void(int source)> source_changed;
    std::function<void(int state)> player_state_changed;
    std::function<void(bool connected, bool playing)> bluetooth_changed;
    std::function<void(const media_track_status&)> track_status;
    std::function<void(const media_position&)> position;
    // Status bytes 3 .. 14 (media_status_bytes of them).
    std::function<void(const uint8_t* status)> raw_status;
    // A file of the walk. `folder` and `name` are valid during the call only.
    std::function<void(const media_folder& folder, const char* name, uint32_t file_id,
                       uint16_t index, bool first_in_folder)>
        file_found;
    std::function<void(int song_count, media_scan_reason reason)> scan_finished;
    std::function<void(const char* name, uint32_t file_id, uint16_t index)> playing_file;
};

} // namespace vk
