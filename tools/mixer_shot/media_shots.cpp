/*
 * Drives the player page with simulated clicks and taps and saves pictures of it while a file
 * plays, while the source list is open and while a recording runs. The commands that fill the
 * simulator's disk must have been sent beforehand, because the playing step looks for the folder
 * they name. Steps wait for a result on the page or in the simulator before going on, and the
 * first one that fails ends the run with a message.
 */
#include "tools/mixer_shot/media_shots.h"

#include <cstdio>
#include <functional>

#include "pages/media/browser_lists.h"
#include "pages/media/browser_view.h"
#include "pages/media/now_playing.h"
#include "pages/media/player_view.h"
#include "pages/media/source_table.h"
#include "pages/media/source_views.h"
#include "tools/mixer_session/mixer_session.h"
#include "tools/mixer_shot/shot_file.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_list.h"

namespace vk::shot {

namespace {

constexpr int step_timeout_ms = 20000;
constexpr int view_settle_ms = 800;
// The simulator takes a folder name as one word.
const char* const long_folder = "Royal_Albert_Hall_Live_Recordings_2024";

// Returns false so that a step can report and give up in one return statement.
bool fail(const char* what) {
    std::fprintf(stderr, "media shots: %s\n", what);
    return false;
}

// Looked up afresh on each call and null while the page does not exist. The shoot functions use
// the result unchecked, so media_shots tests it before it calls them.
player_view* view() {
    QWidget* page = mixer_session::page(page_player);
    return page != nullptr ? page_of<player_view>::view(page) : nullptr;
}

// A finger on row `index` of a list.
void tap_row(text_list* list, int index) {
    list->scroll_to(index);
    // The list gets time to act on the scroll before its offset is read for the tap position.
    mixer_session::run_for(50);
    // The middle of the row: with the contents at 0, an offset of 0 and rows 40 high, row 1 is hit
    // at y = 0 + 0 + 40 + 20 = 60.
    const QPoint at(list->width() / 2, list->contentsRect().top() + list->offset() +
                                           index * list->row_height() + list->row_height() / 2);
    // A drag that ends where it began is a tap.
    mixer_session::drag(list, at, at);
}

// Matches the start of the row's text, so anything the list shows after the name does not matter.
// Gives the first match, or -1.
int row_of(text_list* list, const std::string& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text.rfind(text, 0) == 0) return i;
    return -1;
}

bool wait(const std::function<bool()>& done) {
    return mixer_session::run_until(done, step_timeout_ms);
}

bool shoot_playing(mixer_session& session, const std::string& path) {
    browser_lists* lists = view()->browser()->lists();
    // The lists are searched only once a scan has been counted; before that the folder row could
    // be missing.
    if (!wait([&] { return view()->browser()->scan_count() > 0; }))
        return fail("the walk did not finish");
    const int folder = row_of(lists->folder_list(), long_folder);
    if (folder < 0) return fail("no folder with the long names");
    tap_row(lists->folder_list(), folder);
    tap_row(lists->file_list(), 1);
    now_playing* now = view()->browser()->now();
    // Compared as text, which orders fixed-width times correctly: "00:02" is too early, "00:03"
    // and "00:10" both pass.
    if (!wait([&] { return now->elapsed_label()->text() >= "00:03"; }))
        return fail("the file did not play");
    mixer_session::run_for(view_settle_ms);
    return save_shot(session, path);
}

bool shoot_recording(mixer_session& session, const std::string& path,
                     const std::string& list_path) {
    drop_down* sources = view()->source_drop_down();
    mixer_session::click(sources);
    mixer_session::run_for(50);
    if (!sources->is_open()) return fail("the drop-down did not open");
    if (!save_shot(session, list_path)) return false;
    // The tap position is asked from the open list itself, so it follows the entry if the order of
    // the sources changes.
    const QPoint at = sources->list()->option_rect(source_entry_of(source_value::record)).center();
    mixer_session::drag(sources->list(), at, at);
    // The choice is confirmed by the simulator's own state, not by what the drop-down displays.
    if (!wait([&] { return session.sim_command("media").find("source=5") != std::string::npos; }))
        return fail("the recording source was not chosen");
    record_view* rec = view()->recorder();
    mixer_session::click(rec->record_button());
    if (!wait([&] { return rec->time_label()->text() >= "00:03"; }))
        return fail("the recording did not run");
    // The result is kept until the second click, so the recording is ended even when the picture
    // could not be written.
    const bool saved = save_shot(session, path);
    mixer_session::click(rec->record_button()); // save the recording again
    return saved;
}

} // namespace

std::vector<std::string> media_scene_commands() {
    // The folder is one word and the file name comes last, as the names contain spaces.
    const std::string add = std::string("disk add 245 ") + long_folder + " ";
    std::vector<std::string> out;
    for (const char* name :
         {"01 - Overture and Opening Theme (Orchestral Version, Remastered 2024).mp3",
          "02 - 夜空中最亮的星 (现场版) 逃跑计划 北京工人体育馆演唱会.mp3", "03 - Encore.flac"})
        out.push_back(add + name);
    return out;
}

bool media_shots(mixer_session& session, const std::string& dir, const std::string& lang) {
    auto* bar = dynamic_cast<nav_bar*>(nav_bar_get());
    if (bar == nullptr) return fail("no navigation bar");
    mixer_session::click(bar->tab(nav_tab_media));
    mixer_session::run_for(view_settle_ms);
    if (view() == nullptr) return fail("the player page did not open");
    return shoot_playing(session, dir + "/player_playing_" + lang + ".png") &&
           shoot_recording(session, dir + "/player_recording_" + lang + ".png",
                           dir + "/player_sources_" + lang + ".png");
}

} // namespace vk::shot
