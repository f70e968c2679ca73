/*
 * Joins the player's events to the browser lists and the now-playing panel, and turns button
 * clicks into player commands. track_status stores the reported total and lets start_walk_when_due
 * compare it with scan_count_ and overflow_total_, the totals already dealt with. A walk then
 * reports through file_found, and scan_finished records its count so that the same total starts no
 * second walk. The desk supplies the media link, the clock and the checks on whether the player
 * may be used.
 */
#include "pages/media/browser_view.h"

#include "base/console_log.h"
#include "model/media/media_link.h"
#include "pages/media/browser_button.h"
#include "pages/media/browser_lists.h"
#include "pages/media/now_playing.h"
#include "pages/media/player_desk.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {
constexpr int column_gap = 2;
} // namespace

template <class Button, class Signal>
void browser_view::on_usable_click(Button* b, Signal clicked, std::function<void()> action) {
    connect(b, clicked, this, [this, action = std::move(action)] {
        // Availability is asked at the moment of the click, not when connecting, so a button goes
        // dead and comes back with the player.
        if (desk_.player_available()) action();
    });
}

browser_view::browser_view(QWidget* parent, player_desk& desk) : QWidget(parent), desk_(desk) {
    box(this).row(column_gap);
    build_left_column();
    browser_lists::hooks hooks;
    hooks.usable = [this] { return desk_.player_available(); };
    hooks.play_file = [this](uint32_t id) { desk_.media().media_play_file(id); };
    hooks.refresh = [this] {
        // A running walk keeps filling the lists, so a refresh is ignored until it has ended. The
        // reset itself starts nothing: it clears the counts that hold back the next walk.
        if (!desk_.media().media_scan_running()) reset_browser();
    };
    lists_ = new browser_lists(this, desk_.clock(), std::move(hooks));
    box(lists_).size(grow(), pct(100));
    now_ = new now_playing(this);
    box(now_).size(pct(37), pct(100));
    // Connecting needs the left column, lists_ and now_ in place, since it takes the buttons from
    // them.
    connect_transport();
    retranslate();
}

browser_button* browser_view::add_button(QWidget* column, const char* image) {
    auto* b = new browser_button(image, column);
    b->setFont(font_20());
    set_text_color(b, theme::white);
    box(b).size(pct(100), grow());
    return b;
}

void browser_view::build_left_column() {
    auto* column = new QWidget(this);
    box(column).size(pct(12), pct(100)).column(column_gap);
    leave_ = add_button(column, "res/media/png_icon_leave_folder.png");
    page_up_ = add_button(column, "res/media/png_icon_pageup.png");
    page_down_ = add_button(column, "res/media/png_icon_pagedown.png");
    repeat_ = add_button(column, repeat_all_image);
}

void browser_view::retranslate() {
    leave_->set_caption(ui_tr("后退"));
    page_up_->set_caption(ui_tr("上一页"));
    page_down_->set_caption(ui_tr("下一页"));
}

void browser_view::connect_transport() {
    // m refers to the desk's own object, not to a local copy, so the lambdas may keep it after
    // this method returns. The desk must outlive the view.
    media_link& m = desk_.media();
    on_usable_click(leave_, &browser_button::clicked, [this] { lists_->leave_folder(); });
    on_usable_click(page_up_, &browser_button::clicked, [this] { lists_->page_up(); });
    on_usable_click(page_down_, &browser_button::clicked, [this] { lists_->page_down(); });
    on_usable_click(repeat_, &browser_button::clicked, [&m] { m.media_repeat(); });
    on_usable_click(now_->previous_button(), &image_button::clicked, [&m] { m.media_previous(); });
    on_usable_click(now_->play_button(), &image_button::clicked, [this] { play_pause(); });
    on_usable_click(now_->next_button(), &image_button::clicked, [&m] { m.media_next(); });
}

void browser_view::play_pause() {
    // The choice follows the state held by now_playing, which set_playing updates.
    if (now_->playing())
        desk_.media().media_pause();
    else
        desk_.media().media_play();
}

void browser_view::reset_browser() {
    lists_->reset();
    now_->reset();
    // With both counts at 0, an unchanged total of tracks counts as new again. track_total_ is
    // kept.
    scan_count_ = 0;
    overflow_total_ = 0;
}

// A walk that starts here resets the browser first, so the status is shown
// after it: the counters show the player's figures, not the reset's zeros.
void browser_view::track_status(const media_track_status& t) {
    // Must be stored before the next call, which decides by it.
    track_total_ = t.total;
    start_walk_when_due();
    const int state = desk_.media().media_player_state();
    const bool counting = state == media_player_playing || state == media_player_holding;
    now_->show_track(t, counting);
    if (counting) lists_->set_total(t.total);
    repeat_->set_image(t.repeat_one ? repeat_one_image : repeat_all_image);
}

// A walk starts when the player reports tracks the last walk did not find,
// and never while one runs or walks are blocked (U-disk away, one started).
void browser_view::start_walk_when_due() {
    media_link& m = desk_.media();
    // After a walk that found 120 files, a total of 120 starts nothing, while 121 starts a new
    // walk. A total of 0 means there is nothing to look for.
    if (!desk_.player_available() || desk_.scan_blocked() || track_total_ == 0 ||
        track_total_ == scan_count_ || track_total_ == overflow_total_ || m.media_scan_running())
        return;
    desk_.block_scans();
    // The lists are emptied before the scan starts, so no result of the new walk can be wiped and
    // none of the old one remains.
    reset_browser();
    m.media_scan_start();
    lists_->walk_started();
}

void browser_view::position(const media_position& p) {
    lists_->set_playing_id(p.file_id);
    now_->show_position(p);
}

void browser_view::set_playing(bool playing) {
    now_->set_playing(playing);
}

void browser_view::file_found(const media_folder& folder, const char* name, uint32_t id,
                              bool first) {
    lists_->file_found(folder.name.c_str(), name, id, first);
    media_link& m = desk_.media();
    const int count = m.media_song_count();
    lists_->set_found(count);
    // A total of 0 gives nothing to compare with. With a total of 100, the first 100 files pass
    // and the 101st goes on to cancel the walk.
    if (track_total_ == 0 || track_total_ >= count) return;
    // The disk holds more files than the player counts: what was found stays
    // listed, and no walk starts by itself again until the total changes
    // (otherwise every track status would clear the lists and walk again).
    overflow_total_ = track_total_;
    m.media_scan_cancel();
}

void browser_view::scan_finished(int count) {
    // This count is what the next track status is compared with.
    scan_count_ = count;
    lists_->walk_ended();
}

} // namespace vk
