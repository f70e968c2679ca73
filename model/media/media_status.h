// The player's reported state: status frames in, state changes out as events.
#pragma once

#include <cstdint>

#include "model/media/media_events.h"

namespace vk {

class media_log;

// Device state values that announce a device.
constexpr uint8_t media_device_udisk = 2;
constexpr uint8_t media_device_usb_audio = 4;

class media_status {
public:
    media_status(media_log& log, const media_events& events) : log_(log), events_(events) {}

    // A status frame: 17 bytes, sub-kind (byte 3) below 0x80.
    void on_status(const uint8_t* frame);
    // A position frame: 17 bytes, sub-kind 0x80.
    void on_position(const uint8_t* frame);
    // No media frame for too long: report the state of an absent player.
    void on_silence();
    void reset();

    uint8_t device_state() const { return device_state_; }
    int source() const { return source_; }
    int player_state() const { return player_state_; }
    bool bt_connected() const { return bt_connected_; }
    bool bt_playing() const { return bt_playing_; }
    bool udisk_present() const { return udisk_present_; }
    bool usb_audio_present() const { return usb_audio_present_; }

private:
    void update_presence(uint8_t device_state);
    void update_bluetooth(bool connected, bool playing);
    void set_player_state(int state);
    void set_source(int source);
    void report_track_status(const uint8_t* frame);

    media_log& log_;
    const media_events& events_;
    uint8_t device_state_ = 0;
    int source_ = 0;
    int player_state_ = 0;
    bool bt_connected_ = false;
    bool bt_playing_ = false;
    bool udisk_present_ = false;
    bool usb_audio_present_ = false;
};

} // namespace vk
