// The middle column of the player's browser: a header with the path, the
// walk's counter (files found over the player's track total) and the
// refresh icon, above the folder list and the file list of what the walk
// found. A file chosen plays after a second (a quicker choice replaces it);
// after the user last touched the lists, they come back to the playing file
// in 10 s.
#pragma once

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "pages/media/folder_store.h"
#include "ui/base/clock_timer.h"

namespace vk {

class panel_stack;
class spin_icon;
class text_list;

class browser_lists : public QWidget {
public:
    static constexpr uint32_t browse_ms = 10000;
    static constexpr uint32_t play_delay_ms = 1000;
    static constexpr uint32_t spin_ms = 80;
    static constexpr int spin_step = 150;
    static constexpr int row_height = 56;

    struct hooks {
        std::function<bool()> usable;               // the page may use the player
        std::function<void(uint32_t id)> play_file; // a chosen file is due
        std::function<void()> refresh;              // the refresh icon was clicked
    };

    browser_lists(QWidget* parent, timer_clock& clock, hooks h);

    // Empties the store and both lists, shows the folder list, path "/",
    // counters "0".
    void reset();
    // A file the walk found in `folder` (`first`: the folder's first file).
    void file_found(const char* folder, const char* name, uint32_t id, bool first);
    void set_found(int count);
    void set_total(int total);
    // The walk's counter shows and the refresh icon turns while a walk runs.
    void walk_started();
    void walk_ended();
    // The playing file's id (position frames): a new one is selected.
    void set_playing_id(uint32_t id);
    uint32_t playing_id() const { return playing_id_; }
    // Selects the playing file in the lists and brings it into view.
    void select_playing_file();

    // The left column's buttons.
    void leave_folder();
    void page_up();
    void page_down();

    bool browsing() const { return browsing_; }
    const folder_store& store() const { return store_; }
    text_list* folder_list() const { return folders_; }
    text_list* file_list() const { return files_; }
    bool files_shown() const;
    QLabel* path_label() const { return path_; }
    QWidget* counter() const { return counter_; }
    QLabel* found_label() const { return found_; }
    QLabel* total_label() const { return total_; }
    spin_icon* refresh_icon() const { return refresh_; }
    const clock_timer& play_timer() const { return play_timer_; }
    const clock_timer& browse_timer() const { return browse_timer_; }
    const clock_timer& spin_timer() const { return spin_timer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_header();
    void build_lists();
    text_list* make_list(QWidget* parent);
    void touched();
    void browse_over();
    void folder_chosen(int index);
    void file_chosen(uint32_t id);
    void fill_files(int folder);
    void show_files(bool on);
    text_list* visible_list() const;
    void spin_tick();

    hooks hooks_;
    folder_store store_;
    uint32_t playing_id_ = 0;
    uint32_t pending_play_id_ = 0;
    bool browsing_ = false;
    int spin_angle_;

    QLabel* path_ = nullptr;
    QWidget* counter_ = nullptr;
    QLabel* found_ = nullptr;
    QLabel* total_ = nullptr;
    spin_icon* refresh_ = nullptr;
    panel_stack* lists_ = nullptr;
    text_list* folders_ = nullptr;
    text_list* files_ = nullptr;
    clock_timer play_timer_;
    clock_timer browse_timer_;
    clock_timer spin_timer_;
};

} // namespace vk
