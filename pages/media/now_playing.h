// The right column of the player's browser: the turning disc with the track
// number over the track total and the format badge (none of them while no
// track is loaded), the elapsed and total
// time over the progress bar, and the transport row (previous, play/pause,
// next). It shows what the player reports; the buttons only report clicks.
#pragma once

#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "model/media/media_events.h"

namespace vk {

class disc_widget;
class image_button;
class progress_bar;

class now_playing : public QWidget {
public:
    static constexpr char play_image[] = "res/media/png_icon_play.png";
    static constexpr char pause_image[] = "res/media/png_icon_pause.png";

    explicit now_playing(QWidget* parent);

    // A track status of the U-disk source. `counting`: the player plays or
    // holds a track (states 2 and 3), so the track number and total show.
    void show_track(const media_track_status& t, bool counting);
    // A position frame: the total time and the progress, and the elapsed
    // minute carried when the seconds roll over before the next track status.
    void show_position(const media_position& p);
    // Play/pause image and disc; false when `playing` was shown already.
    bool set_playing(bool playing);
    bool playing() const { return playing_; }
    // No track number, total or format, times "00:00", progress 0.
    void reset();

    int elapsed_minutes() const { return elapsed_min_; }

    disc_widget* disc() const { return disc_; }
    QLabel* track_label() const { return track_; }
    QLabel* total_label() const { return total_; }
    QLabel* format_badge() const { return format_; }
    QLabel* elapsed_label() const { return elapsed_; }
    QLabel* duration_label() const { return duration_; }
    progress_bar* progress() const { return progress_; }
    image_button* previous_button() const { return previous_; }
    image_button* play_button() const { return play_; }
    image_button* next_button() const { return next_; }

private:
    void build_disc_block();
    void build_time_block();
    void build_transport_row();
    void show_format(uint8_t format);
    void show_counts(bool shown);

    disc_widget* disc_ = nullptr;
    QLabel* track_ = nullptr;
    QWidget* track_line_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* format_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QLabel* duration_ = nullptr;
    progress_bar* progress_ = nullptr;
    image_button* previous_ = nullptr;
    image_button* play_ = nullptr;
    image_button* next_ = nullptr;

    bool playing_ = false;
    int current_track_ = 0;
    int elapsed_min_ = 0;
    int last_format_ = 0;
    int last_second_ = 0;
    int minute_carry_ = 0;
};

// "%02d:%02d".
QString time_text(int minutes, int seconds);

} // namespace vk
