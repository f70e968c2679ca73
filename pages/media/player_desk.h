// What the player page keeps for the whole run, from start-up on: the
// handlers of the media link's events (registered before the first engine
// step), the flags that live beside the page (the player may be used, walks
// are blocked, the U-disk is in, a recording runs, the user chose a source),
// the one-second claim of the player and the blinking recording light. It
// hands what the page shows to the page once the page exists.
#pragma once

#include <cstdint>

#include "model/media/media_events.h"
#include "ui/base/clock_timer.h"

namespace vk {

class media_link;
class player_view;
struct page_services;

class player_desk {
public:
    static constexpr uint32_t claim_ms = 1000;
    static constexpr uint32_t blink_ms = 500;
    static constexpr uint32_t source_hold_ms = 3000;

    player_desk(page_services& s, media_link& media);
    ~player_desk();
    player_desk(const player_desk&) = delete;
    player_desk& operator=(const player_desk&) = delete;

    page_services& services() const { return services_; }
    media_link& media() const { return media_; }
    timer_clock& clock() { return clock_; }
    // The handlers given to the media link (tests raise events through them).
    const media_events& events() const { return events_; }
    // The page, once created; it then hears what it shows.
    void attach(player_view* view);

    bool player_available() const { return player_available_; }
    bool scan_blocked() const { return scan_blocked_; }
    // A walk starts: no other starts by itself until this one ends with the
    // U-disk in.
    void block_scans() { scan_blocked_ = true; }
    bool recording() const { return recording_; }

    // Entering the page: claims the player when it is available and keeps
    // claiming it every second; false when another client holds it.
    bool claim_on_enter();
    // The claim word changed while the page shows: false when the page had
    // the player and just lost it (claiming then stops).
    bool still_available();

    // The user chose a source: the page does not follow the player's source
    // for the next 3 s.
    void user_chose_source();
    // True when the page follows the player's source now.
    bool following_source();

    const clock_timer& claim_timer() const { return claim_timer_; }
    const clock_timer& blink_timer() const { return blink_timer_; }

private:
    media_events make_events();
    void udisk_inserted();
    void udisk_removed();
    void source_changed(int source);
    void player_state_changed(int state);
    void track_status(const media_track_status& t);
    void scan_finished(int count, media_scan_reason reason);
    void claim_tick();
    void blink_tick();

    page_services& services_;
    media_link& media_;
    timer_clock clock_;
    media_events events_;
    player_view* view_ = nullptr;

    bool player_available_ = false;
    bool user_source_change_ = false;
    uint32_t user_source_tick_ = 0;
    bool scan_blocked_ = false;
    bool udisk_in_ = false;
    bool recording_ = false;
    clock_timer claim_timer_;
    clock_timer blink_timer_;
};

} // namespace vk
