/*
 * Takes the media link's events, keeps the flags that outlive the page and passes on what the page
 * shows. The handlers go to the link in the constructor, before a page is attached, so view_ is
 * tested before each use. Claiming starts in claim_on_enter; claim_tick then renews the claim or
 * gives the player back. The recording state links several paths: it drives the blinking light,
 * routes the record time and keeps the claim alive.
 */
#include "pages/media/player_desk.h"

#include "base/console_log.h"
#include "model/media/media_link.h"
#include "model/panel_lights.h"
#include "model/protocol_engine.h"
#include "pages/media/player_ownership.h"
#include "pages/media/player_view.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_services.h"

namespace vk {

// Both timers hold on to clock_, which the class declares before them so that it is built first
// and destroyed last.
player_desk::player_desk(page_services& s, media_link& media)
    : services_(s), media_(media), claim_timer_(clock_, [this] { claim_tick(); }),
      blink_timer_(clock_, [this] { blink_tick(); }) {
    events_ = make_events();
    media_.media_set_events(events_);
}

player_desk::~player_desk() {
    // The handlers capture `this`, so they are taken back before the desk is gone; the link is
    // only referenced here and may live on.
    media_.media_set_events({});
}

media_events player_desk::make_events() {
    media_events e;
    e.udisk_inserted = [this] { udisk_inserted(); };
    e.udisk_removed = [this] { udisk_removed(); };
    e.source_changed = [this](int source) { source_changed(source); };
    e.player_state_changed = [this](int state) { player_state_changed(state); };
    e.bluetooth_changed = [this](bool connected, bool playing) {
        if (view_ != nullptr) view_->bluetooth_changed(connected, playing);
    };
    e.track_status = [this](const media_track_status& t) { track_status(t); };
    e.position = [this](const media_position& p) {
        if (view_ != nullptr) view_->position(p);
    };
    e.raw_status = [this](const uint8_t* status) {
        if (view_ != nullptr) view_->raw_status(status);
    };
    e.file_found = [this](const media_folder& folder, const char* name, uint32_t id, uint16_t,
                          bool first) {
        if (view_ != nullptr) view_->file_found(folder, name, id, first);
    };
    e.scan_finished = [this](int count, media_scan_reason reason) { scan_finished(count, reason); };
    return e;
}

// The page shows the player's state and Bluetooth link as they are now.
void player_desk::attach(player_view* view) {
    view_ = view;
    if (view_ == nullptr) return;
    // Goes through the desk's own handler rather than straight to the page, so a recording already
    // running also sets recording_ and starts the blinking.
    player_state_changed(media_.media_player_state());
    view_->bluetooth_changed(media_.media_bt_connected(), media_.media_bt_playing());
}

void player_desk::udisk_inserted() {
    log_line("==== usb disk plug in ====");
    scan_blocked_ = false;
    udisk_in_ = true;
}

void player_desk::udisk_removed() {
    log_line("==== usb disk pull out ====");
    scan_blocked_ = true;
    udisk_in_ = false;
    // udisk_in_ is already false here, so if the cancel ends in scan_finished, walks stay blocked
    // until a U-disk is inserted.
    if (media_.media_scan_running()) media_.media_scan_cancel();
    if (view_ != nullptr) view_->reset_browser();
}

void player_desk::source_changed(int source) {
    if (source != media_sources::udisk && media_.media_scan_running()) media_.media_scan_cancel();
    log_printf("play device: %s\n", media_source_name(source));
}

// Only recording and idle are acted on; another state leaves the flag and the light as they are.
void player_desk::player_state_changed(int state) {
    if (state == media_player_recording) {
        recording_ = true;
        if (view_ != nullptr) view_->show_recording(true);
        blink_timer_.start(blink_ms, true);
    } else if (state == media_player_idle) {
        if (recording_) {
            recording_ = false;
            if (view_ != nullptr) view_->show_recording(false);
        }
        // The blinking can stop with the light on or off, so the lights are reset after the timer
        // has stopped. When nothing blinked they are left alone.
        if (blink_timer_.active()) {
            blink_timer_.stop();
            mixer_lights_reset(services_);
        }
    }
}

void player_desk::track_status(const media_track_status& t) {
    if (view_ == nullptr) return;
    // With the record source the status carries the recording's time, which is shown only while a
    // recording runs; with other sources it describes a track.
    if (media_.media_source() != media_sources::record) {
        view_->track_status(t);
    } else if (recording_) {
        view_->show_record_time(t.minutes, t.seconds);
    }
}

void player_desk::scan_finished(int count, media_scan_reason reason) {
    if (view_ != nullptr) view_->scan_finished(count);
    // Lifts the block set by block_scans, but not when the walk ended because the U-disk was
    // pulled out.
    if (udisk_in_) scan_blocked_ = false;
    log_printf("scan finished! count: %d    err: %d\n", count, static_cast<int>(reason));
}

void player_desk::blink_tick() {
    panel_lights& lights = services_.engine.lights();
    // Toggles what the light shows now, so no separate on/off flag is kept; at 500 ms a step, a
    // full blink takes one second.
    lights.light_set(light_player, !lights.light_get(light_player));
}

bool player_desk::claim_on_enter() {
    // Remembered because still_available and claim_tick later need to know whether this page had
    // the player.
    player_available_ = vk::player_available(services_.table);
    if (!player_available_) return false;
    player_claim(services_.table);
    // The timer may still run from an earlier visit, kept up by a walk or a recording, and is then
    // not restarted. The claim above does not wait for its first tick.
    if (!claim_timer_.active()) claim_timer_.start(claim_ms, true);
    return true;
}

bool player_desk::still_available() {
    // Only the step from available to not available returns false, and only once: after it, or
    // when the page never had the player, the answer is true.
    if (!player_available_ || vk::player_available(services_.table)) return true;
    player_available_ = false;
    claim_timer_.stop();
    return false;
}

// The claim is renewed while the page shows, a walk runs, or a recording
// runs on a player this client may use; otherwise the player is released.
void player_desk::claim_tick() {
    if (ui_current_page_id() == page_player || media_.media_scan_running() ||
        (recording_ && player_available_)) {
        player_claim(services_.table);
        return;
    }
    // Stopping the timer first makes this the last tick, so the release is written once;
    // claim_on_enter starts it again.
    claim_timer_.stop();
    player_release(services_.table);
}

void player_desk::user_chose_source() {
    user_source_change_ = true;
    user_source_tick_ = clock_.now();
}

bool player_desk::following_source() {
    if (!user_source_change_) return true;
    // The unsigned difference stays right when the tick counter wraps. A choice at tick 10000
    // holds until 12999; at 13000 the flag is cleared and the page follows again.
    if (static_cast<uint32_t>(clock_.now() - user_source_tick_) < source_hold_ms) return false;
    user_source_change_ = false;
    return true;
}

} // namespace vk
