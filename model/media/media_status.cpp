/*
 * Keeps the last known state of the player and turns reply frames into events. A status frame is
 * compared field by field with the stored values, and a change is stored before its handler is
 * called. Position reports, track details and raw status bytes are passed on without being
 * compared. When frames stop coming, on_silence moves the same state back to absent, so the next
 * status frame is again seen as a change.
 */
#include "model/media/media_status.h"

#include "model/media/media_log.h"

namespace vk {

namespace {

// Offsets in a 17-byte media reply frame.
constexpr int at_device = 3;
constexpr int at_source = 4;
constexpr int at_player = 5;
constexpr int at_track_total = 8;
constexpr int at_track_current = 10;
constexpr int at_minutes = 12;
constexpr int at_seconds = 13;
constexpr int at_format = 14;
constexpr int at_position_seconds = 4;
constexpr int at_total_minutes = 5;
constexpr int at_total_seconds = 6;
constexpr int at_position_id = 7;
constexpr int at_second_value = 11;

constexpr uint8_t repeat_one_mark = 8;

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Calling an empty std::function would throw, so an event without a handler is skipped.
void raise(const std::function<void()>& handler) {
    if (handler) handler();
}

} // namespace

void media_status::on_status(const uint8_t* frame) {
    // Presence is worked out only when the device byte changes; a repeated status raises no second
    // plug event.
    if (frame[at_device] != device_state_) {
        device_state_ = frame[at_device];
        update_presence(device_state_);
    }
    // Must come before the track report further down, which depends on the source just stored.
    if (frame[at_source] != source_) set_source(frame[at_source]);
    // While the source is Bluetooth, bytes 13 and 14 carry the link state.
    const bool connected = frame[at_source] == media_sources::bluetooth && frame[at_seconds] == 0;
    // In both bytes zero means yes. With any other source `connected` is false, so switching away
    // from Bluetooth also reports the link as gone.
    update_bluetooth(connected, connected && frame[at_format] == 0);
    if (frame[at_player] != player_state_) set_player_state(frame[at_player]);
    if (source_ == media_sources::record || source_ == media_sources::udisk)
        report_track_status(frame);
    // The handler gets a pointer to byte 3 of the frame, not to its start.
    if (events_.raw_status) events_.raw_status(frame + at_device);
}

// Changes no stored state, so nothing is lost by returning early when there is no handler.
void media_status::on_position(const uint8_t* frame) {
    if (!events_.position) return;
    media_position position;
    position.seconds = frame[at_position_seconds];
    position.total_minutes = frame[at_total_minutes];
    position.total_seconds = frame[at_total_seconds];
    position.file_id = be32(frame + at_position_id);
    position.second_value = be32(frame + at_second_value);
    events_.position(position);
}

// Called again on each poll while the silence lasts. Every step first tests the stored state and
// then changes it, so each event is raised once per silence.
void media_status::on_silence() {
    if (player_state_ != media_player_idle) set_player_state(media_player_idle);
    if (source_ != media_sources::none) set_source(media_sources::none);
    update_bluetooth(false, false);
    if (udisk_present_ && device_state_ != 0) {
        udisk_present_ = false;
        // With the device byte back at 0, a later status that still shows the disk counts as a
        // change and raises the inserted event again.
        device_state_ = 0;
        raise(events_.udisk_removed);
    } else if (usb_audio_present_ && device_state_ != 0) {
        usb_audio_present_ = false;
        device_state_ = 0;
        raise(events_.usb_audio_removed);
    }
}

// Forgets the state without raising events; handlers are not told that a disk or a connection is
// gone.
void media_status::reset() {
    device_state_ = 0;
    source_ = 0;
    player_state_ = 0;
    bt_connected_ = false;
    bt_playing_ = false;
    udisk_present_ = false;
    usb_audio_present_ = false;
}

// The two devices are handled one after the other, so a direct change raises two events. From disk
// to USB audio the disk's removal comes first; the other way round, the disk's insertion comes
// before the removal of USB audio.
void media_status::update_presence(uint8_t device_state) {
    if (!udisk_present_ && device_state == media_device_udisk) {
        udisk_present_ = true;
        log_.info("u-disk plugged!");
        raise(events_.udisk_inserted);
    } else if (udisk_present_ && device_state != media_device_udisk) {
        udisk_present_ = false;
        log_.info("u-disk pulled!");
        raise(events_.udisk_removed);
    }
    if (!usb_audio_present_ && device_state == media_device_usb_audio) {
        usb_audio_present_ = true;
        log_.info("usb audio plugged!");
        raise(events_.usb_audio_inserted);
    } else if (usb_audio_present_ && device_state != media_device_usb_audio) {
        usb_audio_present_ = false;
        log_.info("usb audio pulled!");
        raise(events_.usb_audio_removed);
    }
}

void media_status::update_bluetooth(bool connected, bool playing) {
    // Both values are compared together, so a frame that changes both raises a single event.
    if (connected == bt_connected_ && playing == bt_playing_) return;
    bt_connected_ = connected;
    bt_playing_ = playing;
    if (events_.bluetooth_changed) events_.bluetooth_changed(connected, playing);
}

void media_status::set_player_state(int state) {
    // Stored before the handler runs, so a handler that asks for the player state gets the new
    // one.
    player_state_ = state;
    if (events_.player_state_changed) events_.player_state_changed(state);
}

void media_status::set_source(int source) {
    source_ = source;
    if (events_.source_changed) events_.source_changed(source);
}

void media_status::report_track_status(const uint8_t* frame) {
    if (!events_.track_status) return;
    media_track_status status;
    // Counters arrive low byte first: bytes 2C 01 mean 300 tracks. The file ids in position frames
    // are high byte first instead.
    status.total = le16(frame + at_track_total);
    status.current = le16(frame + at_track_current);
    status.minutes = frame[at_minutes];
    status.seconds = frame[at_seconds];
    // One byte holds two values: 0x38 gives format 3 from the high half, and the 8 in the low half
    // sets repeat_one.
    status.format = static_cast<uint8_t>(frame[at_format] >> 4);
    status.repeat_one = (frame[at_format] & 0x0F) == repeat_one_mark;
    events_.track_status(status);
}

} // namespace vk
