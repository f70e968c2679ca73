// The player's browser sub-view: the left column (leave folder, page up,
// page down, repeat mode), the folder and file lists in the middle and what
// plays on the right. It shows the media link's track status, position,
// play state and walk, starts the walk of the U-disk when the player reports
// a track total the last walk did not find, and sends the transport
// commands.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "model/media/media_events.h"

namespace vk {

class browser_button;
class browser_lists;
class now_playing;
class player_desk;

class browser_view : public QWidget {
public:
    static constexpr char repeat_all_image[] = "res/media/png_icon_repeat_all.png";
    static constexpr char repeat_one_image[] = "res/media/png_icon_repeat_one.png";

    browser_view(QWidget* parent, player_desk& desk);

    // The buttons' captions in the current language.
    void retranslate();
    // Lists, counters, track number and total, times and progress back to
    // nothing found; the next track status starts a new walk.
    void reset_browser();

    // Media link events.
    void track_status(const media_track_status& t);
    void position(const media_position& p);
    void set_playing(bool playing);
    void file_found(const media_folder& folder, const char* name, uint32_t id, bool first);
    void scan_finished(int count);

    int track_total() const { return track_total_; }
    int scan_count() const { return scan_count_; }
    browser_lists* lists() const { return lists_; }
    now_playing* now() const { return now_; }
    browser_button* leave_button() const { return leave_; }
    browser_button* page_up_button() const { return page_up_; }
    browser_button* page_down_button() const { return page_down_; }
    browser_button* repeat_button() const { return repeat_; }

private:
    void build_left_column();
    browser_button* add_button(QWidget* column, const char* image);
    void connect_transport();
    // A click of `b` runs `action` while the page may use the player.
    template <class Button, class Signal>
    void on_usable_click(Button* b, Signal clicked, std::function<void()> action);
    void start_walk_when_due();
    void play_pause();

    player_desk& desk_;
    browser_lists* lists_ = nullptr;
    now_playing* now_ = nullptr;
    browser_button* leave_ = nullptr;
    browser_button* page_up_ = nullptr;
    browser_button* page_down_ = nullptr;
    browser_button* repeat_ = nullptr;
    int track_total_ = 0;
    int scan_count_ = 0;
    int overflow_total_ = 0; // the track total a walk found more files than
};

} // namespace vk
