// The mixer's media player: sources, transport state, the U-disk walk. Requests
// arrive as instruction lists; answers are media reply frames (status, position
// and item-stream chunks).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/sim/frame_util.h"
#include "tools/sim/media_disk.h"

namespace vk::sim {

enum media_source : uint8_t {
    source_none = 0,
    source_udisk = 2,
    source_record = 5,
    source_bluetooth = 6,
    source_usb_audio = 9,
    source_spdif = 10,
};

enum player_state : uint8_t {
    player_idle = 1,
    player_playing = 2,
    player_paused = 3,
    player_recording = 5,
};

struct media_output {
    std::vector<bytes> to_sender; // walk answers for the client that asked
    std::vector<bytes> to_all;    // status changes every client hears
};

class media_player {
public:
    explicit media_player(media_disk disk);

    // One request frame's payload from client `client`.
    media_output request(int client, const bytes& payload);
    // One second passes: play and record time advance, a finished track moves
    // on. Returns the periodic status (and position while a track is loaded).
    std::vector<bytes> tick();
    // Status and position frames of the present state.
    std::vector<bytes> status_frames() const;

    void forget_client(int client) { cursor_.erase(client); }
    void set_udisk(bool present);
    void set_usb_audio(bool present) { usb_audio_ = present; }
    const media_disk& disk() const { return disk_; }
    // Another disk in the player: it stops, and walks start over.
    void set_disk(media_disk disk);
    // Adds a file to a top-level folder of the disk.
    void add_file(const std::string& folder, const std::string& name, int seconds);
    // One line: source, state, track, elapsed, repeat, disk.
    std::string summary() const;

private:
    void run(int client, uint8_t opcode, uint16_t value, uint32_t arg, media_output& out);
    void walk_enter(int client, uint32_t folder_id, media_output& out);
    void walk_next(int client, uint16_t index, media_output& out);
    void send_entry(const disk_entry& dir, size_t index, media_output& out);
    void start_track(int track, media_output& out);
    void step_track(int delta, media_output& out);
    void select_source(uint8_t source, uint8_t spdif_input);
    void toggle_record();
    const disk_entry* current_file() const;

    media_disk disk_;
    std::map<int, uint32_t> cursor_; // the folder each client is listing
    bool udisk_ = true;
    bool usb_audio_ = false;
    bool bt_connected_ = true;
    bool bt_playing_ = false;
    bool repeat_one_ = false;
    uint8_t source_ = source_udisk;
    uint8_t state_ = player_idle;
    uint8_t spdif_input_ = 0;
    int track_ = -1; // index into disk_.files()
    int elapsed_ = 0;
    int record_seconds_ = 0;
    int recordings_ = 1;
};

} // namespace vk::sim
