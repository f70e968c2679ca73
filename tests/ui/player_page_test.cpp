// The player page over the real engine and media link, with a fake media
// player and a manual clock: the browser's walk and lists, choosing and
// playing files, the return to the playing file after browsing, the source
// drop-down and its follow-up, the time and minute carry, recording,
// Bluetooth, and the player's ownership with its cover.
#include "model/panel_lights.h"
#include "model/param_vocab.h"
#include "pages/media/browser_button.h"
#include "pages/media/disc_widget.h"
#include "pages/media/progress_bar.h"
#include "pages/media/source_table.h"
#include "pages/media/source_views.h"
#include "pages/media/spin_icon.h"
#include "player_page_support.h"
#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/panel_stack.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"

namespace vk {
namespace {

using media_test::bytes;
using test::click;
using test::click_at;
using test::command_request;
using test::play_file_request;
using test::settle;

// Feeds the player page status and position frames, taps and clicks, then checks what its widgets
// show and which request payloads the fake player received. Time moves by hand, so a delay can be
// tested one millisecond before it ends and again when it falls due. take_requests empties the
// store as it reads, and a call just before an action keeps earlier requests out of the
// comparison. Some tests send a status before open() to check that the page picks up a state it
// did not see arrive. The ownership tests at the end set the mixer's words in the table and look
// at the claim written back.
constexpr uint8_t op_play = 0xA0, op_pause = 0xA1, op_previous = 0xA4, op_next = 0xA6,
                  op_repeat = 0xAA, op_record = 0xE0, op_udisk = 0xA8, op_record_source = 0xC8,
                  op_bluetooth = 0xC7, op_usb_audio = 0xB5, op_spdif = 0xC3;
// Device byte of a status frame with the U-disk in; the tests send 0 for a pulled disk.
constexpr uint8_t disk_in = 2;

QString text(QLabel* l) {
    return l->text();
}
std::string row(text_list* list, int i) {
    return list->item(i) != nullptr ? list->item(i)->text : std::string("<none>");
}
std::vector<std::string> rows(text_list* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(row(list, i));
    return out;
}

class player_page : public test::player_page_test {
protected:
    // The U-disk in and playing track 1 of `total`: the page walks the disk.
    void walk_disk(uint16_t total = 4) {
        // The fake disk holds four files, one in ROOT and three in Music. The default total
        // therefore matches what the walk finds, while a smaller one makes it find too many.
        status(disk_in, media_sources::udisk, media_player_playing, total, 1);
        run_walk();
    }
};

TEST_F(player_page, a_walk_lists_every_folder_with_its_count_and_its_files) {
    open();
    take_requests();
    status(disk_in, media_sources::udisk, media_player_playing, 4, 1);
    ASSERT_TRUE(media.media_scan_running());
    EXPECT_FALSE(obj_has_hidden(lists()->counter()));
    EXPECT_TRUE(lists()->spin_timer().active());
    advance(browser_lists::spin_ms);
    // One period of the timer makes one step, and the angle is counted from 1, not from 0.
    EXPECT_EQ(lists()->refresh_icon()->angle(), 1 + browser_lists::spin_step);

    run_walk();
    EXPECT_FALSE(media.media_scan_running());
    // The folder named Empty is on the disk too, but has no file and gets no row.
    EXPECT_EQ(rows(lists()->folder_list()), (std::vector<std::string>{"ROOT(1)", "Music(3)"}));
    EXPECT_EQ(text(lists()->found_label()), "4");
    EXPECT_EQ(text(lists()->total_label()), "4");
    EXPECT_TRUE(obj_has_hidden(lists()->counter()));
    EXPECT_FALSE(lists()->spin_timer().active());
    EXPECT_EQ(lists()->refresh_icon()->angle(), spin_icon::rest_angle);
    EXPECT_EQ(view()->browser()->scan_count(), 4);

    // Row 1 is Music. Its files are numbered from 1 within the folder, not across the disk.
    tap_row(lists()->folder_list(), 1);
    EXPECT_TRUE(lists()->files_shown());
    EXPECT_EQ(text(lists()->path_label()), "Music");
    EXPECT_EQ(rows(lists()->file_list()),
              (std::vector<std::string>{"1.Intro.mp3", "2.Café 中文.mp3", "3.Outro.mp3"}));
    // The same total again starts no second walk.
    status(disk_in, media_sources::udisk, media_player_playing, 4, 1);
    EXPECT_FALSE(media.media_scan_running());
}

TEST_F(player_page, the_playing_file_is_selected_as_the_walk_finds_it) {
    open();
    // The id arrives before any file is known, so the page has to keep it until the walk reports
    // 0x203, the third file (index 2) of the folder in row 1.
    position(3, 3, 0, 0x203); // Outro.mp3 plays
    walk_disk();
    EXPECT_TRUE(lists()->files_shown());
    EXPECT_EQ(lists()->folder_list()->selected(), 1);
    EXPECT_EQ(lists()->file_list()->selected(), 2);
    EXPECT_EQ(text(lists()->path_label()), "Music");

    // File 0x101 lies in ROOT, so the folder selection and the list of files both have to change,
    // with no new walk.
    position(4, 3, 0, 0x101); // the next file, in another folder
    EXPECT_EQ(lists()->folder_list()->selected(), 0);
    EXPECT_EQ(rows(lists()->file_list()), std::vector<std::string>{"1.Root song.mp3"});
    EXPECT_EQ(lists()->file_list()->selected(), 0);
}

TEST_F(player_page, a_walk_that_finds_more_files_than_the_player_reports_is_cancelled) {
    open();
    // With a reported total of 2 the walk stops at the first file beyond it: 2 + 1 = 3 are counted
    // and the fourth is not reached.
    walk_disk(2);
    EXPECT_FALSE(media.media_scan_running());
    EXPECT_EQ(view()->browser()->scan_count(), 3);
    EXPECT_EQ(text(lists()->found_label()), "3");
    // The same total again keeps what was found instead of walking anew;
    // another total walks again.
    const std::vector<std::string> listed = rows(lists()->folder_list());
    status(disk_in, media_sources::udisk, media_player_playing, 2, 1);
    EXPECT_FALSE(media.media_scan_running());
    EXPECT_EQ(rows(lists()->folder_list()), listed);
    status(disk_in, media_sources::udisk, media_player_playing, 4, 1);
    EXPECT_TRUE(media.media_scan_running());
}

TEST_F(player_page, three_files_chosen_within_a_second_play_only_the_third) {
    open();
    walk_disk();
    tap_row(lists()->folder_list(), 1);
    // Drops what was sent up to here, so that the comparison below sees nothing but requests to
    // play.
    take_requests();
    tap_row(lists()->file_list(), 0);
    advance(400);
    tap_row(lists()->file_list(), 1);
    advance(400);
    tap_row(lists()->file_list(), 2);
    // The taps fall at 0, 400 and 800 ms and each restarts the delay. Had the first one kept its
    // own, a request would already have gone out by now.
    advance(browser_lists::play_delay_ms - 1);
    EXPECT_TRUE(take_requests().empty());
    advance(1);
    EXPECT_EQ(take_requests(), std::vector<bytes>{play_file_request(0x203)});
    // A long silence afterwards shows that the first two choices were dropped and not merely put
    // off.
    advance(5000);
    EXPECT_TRUE(take_requests().empty());
}

TEST_F(player_page, after_browsing_the_lists_go_back_to_the_playing_file_in_10_s) {
    open();
    position(3, 3, 0, 0x104); // Café 中文.mp3 plays
    walk_disk();
    ASSERT_EQ(lists()->file_list()->selected(), 1);

    // Leaving the files for the folder list counts as browsing and starts the time after which the
    // lists return to the playing file.
    click(view()->browser()->leave_button());
    EXPECT_FALSE(lists()->files_shown());
    EXPECT_TRUE(lists()->browsing());
    advance(6000);
    tap_row(lists()->folder_list(), 0); // into ROOT: restarts the 10 s
    EXPECT_EQ(text(lists()->path_label()), "ROOT");
    // Since leaving, 6000 + browse_ms - 1 ms have passed. The lists would have gone back by now if
    // the tap on ROOT had not started the time again.
    advance(browser_lists::browse_ms - 1);
    EXPECT_EQ(text(lists()->path_label()), "ROOT");
    EXPECT_TRUE(lists()->browsing());

    // The last millisecond ends the browsing: Café 中文.mp3, index 1 in Music, is shown and selected
    // again although ROOT was open.
    advance(1);
    EXPECT_FALSE(lists()->browsing());
    EXPECT_TRUE(lists()->files_shown());
    EXPECT_EQ(text(lists()->path_label()), "Music");
    EXPECT_EQ(lists()->folder_list()->selected(), 1);
    EXPECT_EQ(lists()->file_list()->selected(), 1);
}

TEST_F(player_page, page_buttons_act_on_the_list_shown) {
    open();
    // Files 0 to 19 go into the first folder and 20 to 29 into the second. `first` is true at 0
    // and 20, where a folder begins. No walk is needed, as found() reports straight to the desk.
    for (int i = 0; i < 30; ++i)
        found(i < 20 ? "A lot" : "More", "x", 0x2000 + i, i == 0 || i == 20);
    tap_row(lists()->folder_list(), 0);
    ASSERT_EQ(lists()->file_list()->count(), 20);
    click(view()->browser()->page_down_button());
    // The offset goes negative as the rows move up. The folder list is hidden behind the files and
    // must stay at 0.
    EXPECT_LT(lists()->file_list()->offset(), 0);
    EXPECT_EQ(lists()->folder_list()->offset(), 0);
    click(view()->browser()->page_up_button());
    EXPECT_EQ(lists()->file_list()->offset(), 0);
}

TEST_F(player_page, the_minute_carries_on_the_position_frame_and_the_label_waits_for_the_status) {
    // One frame and what the page shows after it. A position frame carries the seconds but not the
    // minute, so the page has to work out the minute itself when the seconds roll over.
    struct step {
        char kind; // 's' status (minutes, seconds), 'p' position (seconds)
        uint8_t minutes, seconds;
        const char* label; // elapsed label afterwards
        // In percent with integer division: 59 s of 180 s give 5900 / 180 = 32, and 60 s give 33.
        int progress;      // of a 3:00 file
    };
    struct carry_case {
        const char* what;
        std::vector<step> steps;
    };
    // In the first case the seconds fall from 59 to 0 before the status comes: progress moves on
    // to 60 s while the label stays at 00:59 until the status says 1:00. In the second the status
    // has already moved the minute, so the same fall must not add another: 120 s would give 66 and
    // not 33.
    const carry_case cases[] = {
        {"the position frame rolls over first",
         {{'s', 0, 59, "00:59", 0},
          {'p', 0, 59, "00:59", 59 * 100 / 180},
          {'p', 0, 0, "00:59", 60 * 100 / 180},
          {'s', 1, 0, "01:00", 60 * 100 / 180},
          {'p', 0, 1, "01:00", 61 * 100 / 180}}},
        {"the track status moves the minute first: no second carry",
         {{'s', 0, 59, "00:59", 0},
          {'p', 0, 59, "00:59", 59 * 100 / 180},
          {'s', 1, 0, "01:00", 59 * 100 / 180},
          {'p', 0, 0, "01:00", 60 * 100 / 180}}},
    };
    open();
    for (const carry_case& c : cases) {
        for (const step& s : c.steps) {
            if (s.kind == 's')
                status(disk_in, media_sources::udisk, media_player_playing, 0, 1, s.minutes,
                       s.seconds);
            else
                position(s.seconds, 3, 0, 0x201);
            EXPECT_EQ(text(now()->elapsed_label()), s.label) << c.what;
            EXPECT_EQ(now()->progress()->value(), s.progress) << c.what;
        }
        EXPECT_EQ(text(now()->duration_label()), "03:00");
        // Both frames go back to zero, since a minute left over from this case would shift the
        // progress of the next.
        status(disk_in, media_sources::udisk, media_player_playing, 0, 1, 0, 0); // next case
        position(0, 3, 0, 0x201);
    }
}

TEST_F(player_page, track_status_shows_number_total_format_and_repeat_mode) {
    open();
    // Nothing loaded: no number, no total, no format badge.
    for (QWidget* w : {now()->track_label(), now()->total_label(), now()->format_badge()})
        EXPECT_TRUE(obj_has_hidden(w));
    // The last byte 0x28 splits into format 2 in the high nibble, shown as WAV, and the repeat-one
    // bit 8.
    status(disk_in, media_sources::udisk, media_player_playing, 12, 3, 2, 5, 0x28);
    EXPECT_EQ(text(now()->track_label()), "3");
    EXPECT_EQ(text(now()->total_label()), "12");
    EXPECT_EQ(text(now()->format_badge()), "WAV");
    for (QWidget* w : {now()->track_label(), now()->total_label(), now()->format_badge()})
        EXPECT_FALSE(obj_has_hidden(w));
    EXPECT_EQ(text(now()->elapsed_label()), "02:05");
    EXPECT_EQ(view()->browser()->repeat_button()->image_path(), browser_view::repeat_one_image);
    // Idle: the counters keep what they showed.
    status(disk_in, media_sources::udisk, media_player_idle, 12, 4, 0, 0, 0x50);
    // The idle frame names track 4, yet the label stays at 3. Its last byte still takes effect:
    // 0x50 is format 5, shown as FLAC, with the repeat-one bit clear.
    EXPECT_EQ(text(now()->track_label()), "3");
    EXPECT_EQ(text(now()->format_badge()), "FLAC");
    EXPECT_EQ(view()->browser()->repeat_button()->image_path(), browser_view::repeat_all_image);
}

TEST_F(player_page, transport_buttons_send_their_commands_and_playing_turns_the_disc) {
    status(disk_in, media_sources::udisk, media_player_idle);
    open();
    take_requests();
    now_playing* n = now();
    // The click only sends the command. The picture changes with the player's next status, and
    // that decides whether the following click sends play or pause.
    click(n->play_button());
    status(disk_in, media_sources::udisk, media_player_playing);
    EXPECT_EQ(n->play_button()->image_path(), now_playing::pause_image);
    EXPECT_TRUE(n->disc()->playing());
    // Ends the arm's swing at once, so that the turning disc can be checked without running the
    // animation.
    n->disc()->finish_swing();
    EXPECT_EQ(n->disc()->arm_angle(), disc_widget::arm_on);
    EXPECT_TRUE(n->disc()->turning());
    n->disc()->turn_tick();
    EXPECT_EQ(n->disc()->disc_angle(), disc_widget::turn_step);

    click(n->play_button());
    click(n->previous_button());
    click(n->next_button());
    click(view()->browser()->repeat_button());
    EXPECT_EQ(take_requests(),
              (std::vector<bytes>{command_request(op_play), command_request(op_pause),
                                  command_request(op_previous), command_request(op_next),
                                  command_request(op_repeat)}));

    status(disk_in, media_sources::udisk, media_player_holding);
    EXPECT_EQ(n->play_button()->image_path(), now_playing::play_image);
    EXPECT_FALSE(n->disc()->playing());
    EXPECT_FALSE(n->disc()->turning());
    // The arm is still on its way back, so the test looks at where the swing ends and not at the
    // present angle.
    EXPECT_EQ(n->disc()->arm_swing().endValue().toInt(), disc_widget::arm_rest);
}

TEST_F(player_page, the_disc_turns_2_degrees_a_step_and_skips_zero) {
    disc_widget disc(nullptr);
    // Angles are in tenths of a degree: 179 steps of 20 give 3580, or 358 degrees. The next step
    // would reach the full 3600 and goes to 1 instead of 0.
    for (int i = 0; i < 179; ++i)
        disc.turn_tick();
    EXPECT_EQ(disc.disc_angle(), 3580);
    disc.turn_tick();
    EXPECT_EQ(disc.disc_angle(), 1);
}

TEST_F(player_page, pulling_the_udisk_cancels_the_walk_clears_the_lists_and_blocks_walks) {
    open();
    status(disk_in, media_sources::udisk, media_player_playing, 4, 1);
    // Three polls leave the walk half done, with at least one folder listed, so there is something
    // to cancel and to clear.
    run_walk(3);
    ASSERT_TRUE(media.media_scan_running());
    ASSERT_GT(lists()->folder_list()->count(), 0);

    // Only the device byte and the player state change; the total stays at 4, so the clearing
    // cannot come from a new total.
    status(0, media_sources::udisk, media_player_idle, 4, 1);
    EXPECT_FALSE(media.media_scan_running());
    EXPECT_EQ(lists()->folder_list()->count(), 0);
    EXPECT_EQ(lists()->file_list()->count(), 0);
    EXPECT_TRUE(obj_has_hidden(lists()->counter()));
    take_requests();
    // The player goes on repeating its status. Without a disk these frames must neither start a
    // walk nor send a request.
    for (int i = 0; i < 3; ++i)
        status(0, media_sources::udisk, media_player_idle, 4, 1);
    EXPECT_TRUE(take_requests().empty());
    EXPECT_FALSE(media.media_scan_running());
    // Answers still under way when the walk was cancelled must not fill the cleared lists again.
    player.deliver(media); // late answers to the cancelled walk
    EXPECT_EQ(lists()->folder_list()->count(), 0);

    // The total is the same 4 as before the disk was pulled. The walk starts all the same, so
    // pulling the disk must also make the page forget the total it had walked.
    status(disk_in, media_sources::udisk, media_player_idle, 4, 1);
    EXPECT_TRUE(media.media_scan_running());
    run_walk();
    EXPECT_EQ(view()->browser()->scan_count(), 4);
}

TEST_F(player_page, refresh_starts_the_walk_over_unless_one_runs) {
    open();
    walk_disk();
    // The click empties the lists and the count at once. A status with the unchanged total of 4
    // then finds a walk running, whereas without the refresh it would start none.
    click(lists()->refresh_icon());
    EXPECT_EQ(lists()->folder_list()->count(), 0);
    EXPECT_EQ(view()->browser()->scan_count(), 0);
    status(disk_in, media_sources::udisk, media_player_playing, 4, 1);
    EXPECT_TRUE(media.media_scan_running());
    run_walk(3);
    const int listed = lists()->folder_list()->count();
    // During a walk the icon does nothing: the rows found so far stay.
    click(lists()->refresh_icon());
    EXPECT_EQ(lists()->folder_list()->count(), listed);
}

TEST_F(player_page, spdif_input_2_selects_optical_and_the_follow_up_leaves_it) {
    // With this source the third byte is read as the number of the input, here 2, and not as a
    // player state.
    status(0, media_sources::spdif, 2);
    open();
    EXPECT_EQ(view()->source_drop_down()->selected(), source_entry_of(source_value::optical));
    EXPECT_EQ(view()->source_drop_down()->selected_text(),
              QString::fromStdString(source_label(source_value::optical)));
    EXPECT_EQ(panel_stack_visible(view()->sub_views()), view()->sub_view_of(source_value::optical));
    // Once the hold is over, status frames may move the selection. Two more of the same kind must
    // leave it on optical.
    advance(player_desk::source_hold_ms);
    status(0, media_sources::spdif, 2);
    status(0, media_sources::spdif, 2);
    EXPECT_EQ(view()->source_drop_down()->selected(), source_entry_of(source_value::optical));
    EXPECT_EQ(panel_stack_visible(view()->sub_views()), view()->sub_view_of(source_value::optical));
}

// "BLUETOOTH" and "USB AUDIO" in the 32-pixel box, and the Chinese names too.
TEST_F(player_page, the_source_box_shows_every_source_whole_in_either_language) {
    open();
    for (int value : source_entries)
        for (const QString& name : ui_tr_each([value] { return source_label(value); }))
            EXPECT_TRUE(view()->source_drop_down()->shows_whole(name)) << name.toStdString();
}

TEST_F(player_page, the_follow_up_shows_the_players_source_or_the_udisk_entry) {
    // A source of the player and the entry the box should then show. The SD card and USB audio
    // have no entry of their own here and fall back to the U-disk.
    struct follow_case {
        int source;
        int shown; // the entry's value
    };
    const follow_case cases[] = {
        {media_sources::sd_card, source_value::udisk},
        {media_sources::record, source_value::record},
        {media_sources::bluetooth, source_value::bluetooth},
        {media_sources::usb_audio, source_value::udisk},
        {media_sources::udisk, source_value::udisk},
    };
    open();
    advance(player_desk::source_hold_ms);
    for (const follow_case& c : cases) {
        // None of the cases expects optical, so a box that failed to follow could not pass by
        // chance.
        view()->source_drop_down()->set_selected(source_entry_of(source_value::optical));
        status(disk_in, static_cast<uint8_t>(c.source), media_player_idle);
        EXPECT_EQ(view()->source_drop_down()->selected(), source_entry_of(c.shown)) << c.source;
        EXPECT_EQ(panel_stack_visible(view()->sub_views()), view()->sub_view_of(c.shown))
            << c.source;
    }
}

TEST_F(player_page, a_source_chosen_by_the_user_holds_the_follow_up_for_3_s) {
    status(disk_in, media_sources::udisk, media_player_idle);
    open();
    advance(player_desk::source_hold_ms);
    take_requests();
    drop_down* sources = view()->source_drop_down();
    sources->open();
    settle();
    ASSERT_TRUE(sources->is_open());
    // The rectangle is used in surface coordinates, as the click goes to the surface; the open
    // list must be settled before it is asked for.
    const QRect option = sources->list()->option_rect(source_entry_of(source_value::bluetooth));
    click_at(surface.get(), option.center());
    EXPECT_FALSE(sources->is_open());
    EXPECT_EQ(take_requests(), std::vector<bytes>{command_request(op_bluetooth)});
    EXPECT_EQ(panel_stack_visible(view()->sub_views()), view()->bluetooth());

    status(disk_in, media_sources::udisk, media_player_idle); // the player has not switched yet
    // The hold counts from the user's choice. A status one millisecond before its end leaves
    // Bluetooth selected, and the first one at its end moves the box back to the U-disk the player
    // still reports.
    advance(player_desk::source_hold_ms - 1);
    status(disk_in, media_sources::udisk, media_player_idle);
    EXPECT_EQ(sources->selected(), source_entry_of(source_value::bluetooth));
    advance(1);
    status(disk_in, media_sources::udisk, media_player_idle);
    EXPECT_EQ(sources->selected(), source_entry_of(source_value::udisk));
}

TEST_F(player_page, showing_the_page_with_a_source_selects_it) {
    // One call of ui_show_page with a source as its argument, the requests it sends and the
    // selection afterwards.
    struct update_case {
        int argument;
        int player_state;
        std::vector<bytes> sent;
        int shown; // entry value, 0 when the selection stays
    };
    // Recording that already runs is not requested again, but its entry is selected. USB audio and
    // optical send their command and leave the selection alone. An input value, 0 and -1 do
    // neither.
    const update_case cases[] = {
        {source_value::udisk, media_player_idle, {command_request(op_udisk)}, source_value::udisk},
        {source_value::record,
         media_player_idle,
         {command_request(op_record_source)},
         source_value::record},
        {source_value::record, media_player_recording, {}, source_value::record},
        {source_value::bluetooth,
         media_player_idle,
         {command_request(op_bluetooth)},
         source_value::bluetooth},
        {source_value::usb_audio, media_player_idle, {command_request(op_usb_audio)}, 0},
        {source_value::optical, media_player_idle, {command_request(op_spdif, 3)}, 0},
        {spdif_value(1), media_player_idle, {}, 0},
        {0, media_player_idle, {}, 0},
        {-1, media_player_idle, {}, 0},
    };
    open();
    for (const update_case& c : cases) {
        // The status comes before the selection is set, as following the player's Bluetooth source
        // could otherwise replace the optical entry from which each case starts.
        status(disk_in, media_sources::bluetooth, static_cast<uint8_t>(c.player_state));
        view()->source_drop_down()->set_selected(source_entry_of(source_value::optical));
        take_requests();
        ui_show_page(page_player, c.argument);
        // No status comes in between, so both the requests and the selection are the work of
        // showing the page.
        EXPECT_EQ(take_requests(), c.sent) << c.argument;
        const int shown = c.shown != 0 ? c.shown : source_value::optical;
        EXPECT_EQ(view()->source_drop_down()->selected(), source_entry_of(shown)) << c.argument;
    }
}

TEST_F(player_page, entering_without_a_source_asks_for_one) {
    struct enter_case {
        uint8_t device;
        uint8_t opcode;
    };
    // With the disk in, the page asks for the U-disk, and without it for Bluetooth. The player
    // reports no source here; with one reported, the argument -1 sends nothing, as the test above
    // shows.
    for (const enter_case c : {enter_case{disk_in, op_udisk}, enter_case{0, op_bluetooth}}) {
        status(c.device, media_sources::none, media_player_idle);
        // Goes home first, so that the player page is really entered again in the second round.
        ui_show_page(page_home, 0);
        take_requests();
        ui_show_page(page_player, -1);
        EXPECT_EQ(take_requests(), std::vector<bytes>{command_request(c.opcode)});
    }
}

TEST_F(player_page, recording_shows_save_and_its_time_and_blinks_the_player_light) {
    status(disk_in, media_sources::record, media_player_idle);
    ui_show_page(page_player, source_value::record); // as the panel's media key does
    settle();
    record_view* rec = view()->recorder();
    ASSERT_EQ(panel_stack_visible(view()->sub_views()), rec);
    take_requests();
    click(rec->record_button());
    EXPECT_EQ(take_requests(), std::vector<bytes>{command_request(op_record)});

    // Minute 1 and second 7 appear on the recorder as 01:07, and the running state turns its
    // button into the one that saves.
    status(disk_in, media_sources::record, media_player_recording, 0, 0, 1, 7);
    EXPECT_EQ(rec->record_button()->text(), ui_tr("保存"));
    EXPECT_EQ(text(rec->time_label()), "01:07");
    EXPECT_TRUE(desk->recording());
    panel_lights& lights = engine.lights();
    // The light may be on or off at this point, so the blinking is checked against the state
    // found: changed after one period, back after two.
    const bool lit = lights.light_get(light_player);
    advance(player_desk::blink_ms);
    EXPECT_NE(lights.light_get(light_player), lit);
    advance(player_desk::blink_ms);
    EXPECT_EQ(lights.light_get(light_player), lit);
    // The record source's time is not the player's elapsed time.
    EXPECT_EQ(text(now()->elapsed_label()), "00:00");

    // The frame still carries 1:09, but outside a recording the time shows 00:00, and the blinking
    // ends.
    status(disk_in, media_sources::record, media_player_idle, 0, 0, 1, 9);
    EXPECT_EQ(rec->record_button()->text(), ui_tr("开始录音"));
    EXPECT_EQ(text(rec->time_label()), "00:00");
    EXPECT_FALSE(desk->blink_timer().active());
}

TEST_F(player_page, bluetooth_shows_its_link_and_sends_its_commands) {
    open();
    bluetooth_view* bt = view()->bluetooth();
    EXPECT_EQ(text(bt->status_label()), ui_tr("未连接"));
    // The first status with Bluetooth as the source counts as connected. The player state is idle
    // in this frame and the next, so the play button follows the last byte: 0x00 gives the pause
    // picture, 0x10 the play picture.
    status(disk_in, media_sources::bluetooth, media_player_idle, 0, 0, 0, 0, 0x00);
    EXPECT_EQ(text(bt->status_label()), ui_tr("已连接"));
    EXPECT_EQ(bt->status_label()->palette().color(QPalette::WindowText), color565(theme::green));
    EXPECT_EQ(bt->play_button()->image_path(), now_playing::pause_image);
    status(disk_in, media_sources::bluetooth, media_player_idle, 0, 0, 0, 0, 0x10);
    EXPECT_EQ(bt->play_button()->image_path(), now_playing::play_image);

    // The view has to be the visible one of the stack before its buttons can be clicked.
    panel_stack_show(view()->sub_views(), bt);
    take_requests();
    click(bt->previous_button());
    click(bt->play_button());
    click(bt->next_button());
    EXPECT_EQ(take_requests(),
              (std::vector<bytes>{command_request(op_previous), command_request(0xA2),
                                  command_request(op_next)}));
}

// The mixer's words for the player: held by this client (words 2282 ...
// 2285 as ours at 2286 ... 2289) or by another one.
void set_holder(param_table& t, bool held, bool by_us) {
    // The page tells owners apart by comparing the two groups of words. Another client gets each
    // word plus one, and the top bit of the first owner word marks the player as held: 0x0007
    // becomes 0x8007 when held by us and 0x8008 when held by another.
    const uint16_t ours[] = {0x0007, 0x564B, 0x4D35, 0x3030};
    for (uint16_t k = 0; k < 4; ++k) {
        t.param_apply(static_cast<uint16_t>(id_player_client_first + k), ours[k]);
        const uint16_t owner = by_us ? ours[k] : static_cast<uint16_t>(ours[k] + 1);
        t.param_apply(static_cast<uint16_t>(id_player_owner_first + k),
                      k == 0 && held ? owner | 0x8000 : owner);
    }
    t.param_apply(id_player_claim, held ? 1 : 0);
}

TEST_F(player_page, entering_claims_the_player_every_second_while_shown) {
    open();
    step();
    EXPECT_EQ(written().at(id_player_claim), 1);
    EXPECT_TRUE(desk->player_available());
    EXPECT_FALSE(view()->cover_shown());
    EXPECT_TRUE(desk->claim_timer().active());
    // Clears the first claim, so the 1 found below must have been written by the timer.
    port->sent.clear();
    advance(player_desk::claim_ms);
    step();
    EXPECT_EQ(written().at(id_player_claim), 1);

    // Leaving the page gives the player back: a 0 is written to the claim and the timer stops, so
    // no later tick can claim it again.
    ui_show_page(page_home, 0);
    port->sent.clear();
    advance(player_desk::claim_ms);
    step();
    EXPECT_EQ(written().at(id_player_claim), 0);
    EXPECT_FALSE(desk->claim_timer().active());
}

TEST_F(player_page, another_client_holding_the_player_covers_the_page) {
    // Set before the page opens, so the cover has to be there from the start and no claim may be
    // written at all.
    set_holder(table, true, false);
    open();
    EXPECT_TRUE(view()->cover_shown());
    EXPECT_FALSE(desk->player_available());
    step();
    EXPECT_EQ(written().count(id_player_claim), 0u);
    // Nothing under the cover acts.
    take_requests();
    // Emits the signal directly, since a real click would land on the cover. The handler itself
    // must refuse while another client holds the player.
    view()->browser()->now()->play_button()->clicked();
    EXPECT_TRUE(take_requests().empty());

    click(view()->cover());
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    // The words change while the page is away; entering it again must look at them afresh and drop
    // the cover.
    set_holder(table, false, false); // released
    ui_show_page(page_player, 0);
    EXPECT_FALSE(view()->cover_shown());
    EXPECT_TRUE(desk->player_available());
}

TEST_F(player_page, losing_the_player_while_shown_covers_the_page_and_stops_claiming) {
    set_holder(table, true, true);
    open();
    ASSERT_FALSE(view()->cover_shown());
    // Changing the first owner word from 0x8007 to 0x8008 is enough to make it another client's,
    // although the other three words still match ours.
    push({{static_cast<uint16_t>(id_player_owner_first), 0x8008}, {id_player_claim, 1}});
    EXPECT_TRUE(view()->cover_shown());
    EXPECT_FALSE(desk->claim_timer().active());
    EXPECT_TRUE(view()->cover()->isVisible());
}

} // namespace
} // namespace vk
