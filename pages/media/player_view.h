// The media player page (page 6, "player"): a back image and the source
// drop-down over one sub-view at a time (the U-disk browser and player,
// recording, Bluetooth, and the images of the USB audio, optical and coaxial
// inputs), and a cover that says another client uses the player. The
// player desk hands it what the media link reports.
#pragma once

#include <QLabel>
#include <cstdint>

#include "model/media/media_events.h"
#include "ui/kit/page_view.h"

namespace vk {

class bluetooth_view;
class browser_view;
class drop_down;
class image_button;
class panel_stack;
class player_desk;
class record_view;

class player_view : public page_view {
public:
    static constexpr int page = page_player;
    static constexpr const char* name = "player";

    player_view(page_services& s, QWidget* host, player_desk& desk);
    ~player_view() override;

    // Labels in the current language, the S/PDIF input or a missing source
    // taken up, and the player claimed (or the cover shown).
    void enter() override;
    void leave() override;
    // Shows the source `argument` (a source value; 0 from the navigation
    // bar, 2 or 5 from the panel's media key, -1 nothing) and selects it.
    void update(int argument) override;

    // What the player desk hands on.
    void reset_browser();
    void show_recording(bool recording);
    void show_record_time(int minutes, int seconds);
    void bluetooth_changed(bool connected, bool playing);
    void track_status(const media_track_status& t);
    void position(const media_position& p);
    void raw_status(const uint8_t* status);
    void file_found(const media_folder& folder, const char* name, uint32_t id, bool first);
    void scan_finished(int count);

    QWidget* back_area() const { return back_area_; }
    image_button* back_button() const { return back_; }
    drop_down* source_drop_down() const { return sources_; }
    panel_stack* sub_views() const { return stack_; }
    browser_view* browser() const { return browser_; }
    record_view* recorder() const { return record_; }
    bluetooth_view* bluetooth() const { return bluetooth_; }
    // The sub-view of a source value, or null.
    QWidget* sub_view_of(int value) const;
    QWidget* cover() const { return cover_; }
    bool cover_shown() const;

private:
    void build_top_bar();
    void build_sub_views();
    void build_cover();
    void rebuild_sources();
    // Selects the drop-down entry of `value` and shows its sub-view; false
    // when no entry has that value.
    bool show_value(int value);
    void source_chosen(int index);
    void follow_source(const uint8_t* status);
    void show_cover(bool on);
    void go_back();

    player_desk& desk_;
    QWidget* back_area_ = nullptr;
    image_button* back_ = nullptr;
    drop_down* sources_ = nullptr;
    panel_stack* stack_ = nullptr;
    browser_view* browser_ = nullptr;
    record_view* record_ = nullptr;
    bluetooth_view* bluetooth_ = nullptr;
    QWidget* usb_audio_ = nullptr;
    QWidget* optical_ = nullptr;
    QWidget* coaxial_ = nullptr;
    QWidget* cover_ = nullptr;
};

} // namespace vk
