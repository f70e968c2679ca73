// The player page of the program against the simulator's media player and
// its virtual disk, connected through the device list: the walk lists every
// file of the disk, a file chosen plays with the disc turning and the time
// running, next and repeat reach the player, a recording runs, and a second
// client taking the player covers the page until it gives the player back.
#include <algorithm>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/param_vocab.h"
#include "pages/media/browser_button.h"
#include "pages/media/browser_lists.h"
#include "pages/media/browser_view.h"
#include "pages/media/disc_widget.h"
#include "pages/media/folder_store.h"
#include "pages/media/now_playing.h"
#include "pages/media/player_view.h"
#include "pages/media/source_table.h"
#include "pages/media/source_views.h"
#include "sim_harness.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/base/panel_stack.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_list.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Drives the player page by clicking and dragging on its real widgets, then checks both ends: what
// the widgets show and what the simulator answers to text commands. Effects that have to travel
// between program and device are awaited by polling, since either side may be the later one. The
// fixture supplies the shared steps, and each test calls start() before opening the page. In the
// first test each stage builds on the state the stage before it left, so the order of listing,
// playing, skipping and recording matters.
constexpr uint8_t write_command = 3;
// Top bit of the owner word, set while a client holds the player and clear once it is let go. The
// bits below differ between holders, which the second test relies on.
constexpr uint16_t held_bit = 0x8000;

using file_entry = std::pair<std::string, std::string>; // folder, name

class player_sim_test : public test::mixer_sim_fixture {
protected:
    void open_player() {
        mixer_session::click(bar()->tab(nav_tab_media));
        test::settle();
    }
    // Null while the page does not exist. lists(), now() and choose_source() go through the result
    // unchecked, so a test asserts on it after open_player().
    player_view* view() const {
        QWidget* page = mixer_session::page(page_player);
        return page != nullptr ? page_of<player_view>::view(page) : nullptr;
    }
    browser_lists* lists() const { return view()->browser()->lists(); }
    now_playing* now() const { return view()->browser()->now(); }
    // Bounded by wait_ms, so a condition that never comes true ends in a failed assertion instead
    // of a hang.
    bool wait(const std::function<bool()>& done) { return mixer_session::run_until(done, wait_ms); }

    // The simulator's answer to `line` without its leading "ok ".
    std::string sim(const std::string& line) {
        const std::string answer = session->sim_command(line);
        // Only a prefix at position 0 is cut: "ok state=2" gives "state=2", and any other answer
        // comes back whole.
        return answer.rfind("ok ", 0) == 0 ? answer.substr(3) : answer;
    }
    // Sends the command afresh at each poll, so this waits for the device's own state and not for
    // what the page displays.
    bool sim_shows(const std::string& word) {
        return wait([&] { return sim("media").find(word) != std::string::npos; });
    }

    // Every file of the simulator's disk as the lists keep names.
    std::vector<file_entry> disk_files() {
        // Split by hand: names may hold bytes that are not UTF-8.
        std::vector<std::string> parts;
        std::istringstream answer(sim("files"));
        for (std::string part; std::getline(answer, part, '\t');)
            parts.push_back(part);
        std::vector<file_entry> out;
        // The first tab-separated field is not a file entry, so reading starts at the second.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& entry = parts[i];
            // Splits at the first slash: "Music/a.mp3" gives "Music" and "a.mp3". Without a slash,
            // npos + 1 wraps to 0 and both halves are the whole entry.
            const size_t slash = entry.find('/');
            out.push_back({stored_name(entry.substr(0, slash).c_str()),
                           stored_name(entry.substr(slash + 1).c_str())});
        }
        // Sorted by folder, then name, as listed_files() does, so the order of the walk does not
        // matter. Duplicates stay in, so a file listed twice still makes the comparison fail.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<file_entry> listed_files() const {
        std::vector<file_entry> out;
        const folder_store& store = lists()->store();
        for (int f = 0; f < store.count(); ++f)
            for (const stored_file& file : store.folder(f).files)
                out.push_back({store.folder(f).name, file.name});
        std::sort(out.begin(), out.end());
        return out;
    }

    // A tap on row `index` of a list (brought into view first).
    void tap_row(text_list* list, int index) {
        list->scroll_to(index);
        test::settle();
        // The offset is read only after the scroll has settled. With offset -80, row height 40 and
        // index 3, the tap lands at -80 + 120 + 20 = 60 pixels below the top of the contents.
        const QPoint at(list->width() / 2, list->contentsRect().top() + list->offset() +
                                               index * list->row_height() + list->row_height() / 2);
        mixer_session::drag(list, at, at);
        test::settle();
    }
    // Gives the first row containing the text, or -1 when there is none.
    int row_of(text_list* list, const std::string& text) const {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text.find(text) != std::string::npos) return i;
        return -1;
    }

    // Picks a source in the drop-down as a user does.
    void choose_source(int value) {
        drop_down* sources = view()->source_drop_down();
        mixer_session::click(sources);
        test::settle();
        // ASSERT_TRUE leaves only this helper; the calling test carries on to its own checks.
        ASSERT_TRUE(sources->is_open());
        // The source value is first mapped to its entry in the list, as the two numberings need
        // not agree.
        const QPoint at = sources->list()->option_rect(source_entry_of(value)).center();
        mixer_session::drag(sources->list(), at, at);
        test::settle();
    }
};

TEST_F(player_sim_test, the_walk_lists_the_disk_and_the_player_plays_skips_repeats_and_records) {
    start({"--media-status"});
    const std::vector<file_entry> disk = disk_files();
    // Guards against an empty answer, since two empty lists would compare equal below.
    ASSERT_GT(disk.size(), 5u);
    open_player();
    ASSERT_NE(view(), nullptr);
    // Besides the full count, the spin timer must have stopped, so the lists are compared once the
    // walk is over.
    ASSERT_TRUE(wait([&] {
        return view()->browser()->scan_count() == static_cast<int>(disk.size()) &&
               lists()->spin_timer().active() == false;
    })) << "found "
        << view()->browser()->scan_count() << " of " << disk.size();

    // Every name (UTF-16, Chinese, Latin-1, a character beyond 16 bits) and
    // every folder's count.
    EXPECT_EQ(listed_files(), disk);
    std::map<std::string, int> per_folder;
    for (const file_entry& f : disk)
        ++per_folder[f.first];
    const folder_store& store = lists()->store();
    for (int f = 0; f < store.count(); ++f) {
        const stored_folder& folder = store.folder(f);
        // A folder that is not on the disk gets a count of 0 from the map, so it fails here if it
        // holds files.
        EXPECT_EQ(static_cast<int>(folder.files.size()), per_folder[folder.name]) << folder.name;
        EXPECT_EQ(lists()->folder_list()->item(f)->text,
                  folder_row_text(folder, text_list::text_bytes));
    }
    EXPECT_NE(std::find(disk.begin(), disk.end(), file_entry{"ROOT", "中文歌曲.mp3"}), disk.end());
    EXPECT_EQ(lists()->found_label()->text(), QString::number(disk.size()));

    // Play the second file of "Music".
    const int music = row_of(lists()->folder_list(), "Music(");
    ASSERT_GE(music, 0);
    tap_row(lists()->folder_list(), music);
    ASSERT_TRUE(lists()->files_shown());
    ASSERT_EQ(lists()->path_label()->text(), "Music");
    tap_row(lists()->file_list(), 1);
    ASSERT_TRUE(sim_shows("state=2"));
    ASSERT_TRUE(wait([&] { return now()->disc()->turning(); }));
    // A later angle that differs shows the picture really moves, beyond the turning flag.
    const int angle = now()->disc()->disc_angle();
    EXPECT_TRUE(wait([&] { return now()->disc()->disc_angle() != angle; }));
    EXPECT_EQ(now()->play_button()->image_path(), now_playing::pause_image);
    // Zero-padded times sort as text in time order, and >= still holds if polling skips the exact
    // second.
    EXPECT_TRUE(wait([&] { return now()->elapsed_label()->text() >= "00:02"; }));
    EXPECT_EQ(lists()->file_list()->selected(), 1);
    // Ties the selected row to the playing file by id, not just by position.
    EXPECT_EQ(lists()->file_list()->item(1)->data, static_cast<int32_t>(lists()->playing_id()));

    // Next track, repeat one.
    const int track = now()->track_label()->text().toInt();
    mixer_session::click(now()->next_button());
    EXPECT_TRUE(wait([&] { return now()->track_label()->text().toInt() == track + 1; }));
    EXPECT_TRUE(sim_shows("track=" + std::to_string(track + 1)));
    mixer_session::click(view()->browser()->repeat_button());
    EXPECT_TRUE(sim_shows("repeat=1"));
    EXPECT_TRUE(wait([&] {
        return view()->browser()->repeat_button()->image_path() == browser_view::repeat_one_image;
    }));

    // Record, then save.
    choose_source(source_value::record);
    EXPECT_EQ(panel_stack_visible(view()->sub_views()), view()->recorder());
    ASSERT_TRUE(sim_shows("source=5"));
    record_view* rec = view()->recorder();
    mixer_session::click(rec->record_button());
    ASSERT_TRUE(sim_shows("state=5"));
    EXPECT_TRUE(wait([&] { return rec->record_button()->text() == ui_tr("保存"); }));
    EXPECT_TRUE(wait([&] { return rec->time_label()->text() >= "00:02"; }));
    // The same button starts and saves, so the recording state and the new caption are awaited
    // before this second click.
    mixer_session::click(rec->record_button());
    EXPECT_TRUE(sim_shows("state=1"));
    EXPECT_TRUE(wait([&] { return rec->record_button()->text() == ui_tr("开始录音"); }));
    EXPECT_EQ(rec->time_label()->text(), "00:00");
}

TEST_F(player_sim_test, a_second_client_taking_the_player_covers_the_page_until_it_lets_go) {
    start({"--media-status"});
    open_player();
    ASSERT_NE(view(), nullptr);
    // The program's own claim must arrive before the other client's; arriving later, it could take
    // the player back.
    ASSERT_TRUE(wait([&] { return session->sim_value(id_player_claim) == 1; }));
    EXPECT_FALSE(view()->cover_shown());

    test::udp_peer other(session->sim_udp_port());
    ASSERT_TRUE(other.bound());
    other.send(test::frame(write_command, test::be16({id_player_claim, 1})));
    ASSERT_TRUE(wait([&] { return view()->cover_shown(); }));
    EXPECT_TRUE(view()->cover()->isVisible());
    // Kept to tell the other client's hold from the program's own at the end.
    const int held_by = session->sim_value(id_player_owner_first);
    EXPECT_NE(held_by & held_bit, 0);

    mixer_session::click(view()->cover());
    EXPECT_TRUE(wait([] { return ui_current_page_id() == page_home_layer; }));

    // Once the other client lets go, entering the page claims the player back.
    other.send(test::frame(write_command, test::be16({id_player_claim, 0})));
    // Reads the program's own parameter table, not the simulator, so the page is opened only after
    // the program has heard of the release.
    ASSERT_TRUE(wait(
        [&] { return (session->app().table().param_get(id_player_owner_first) & held_bit) == 0; }));
    open_player();
    EXPECT_TRUE(wait([&] {
        const int holder = session->sim_value(id_player_owner_first);
        // The held bit alone would also be true for the other client, so the value must differ
        // from the earlier one too.
        return (holder & held_bit) != 0 && holder != held_by;
    }));
    EXPECT_FALSE(view()->cover_shown());
}

} // namespace
} // namespace vk
