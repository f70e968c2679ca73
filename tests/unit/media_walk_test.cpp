/*
 * Runs whole disk walks of vk::media_link against a fake mixer that holds a folder tree, answers
 * requests and records them. Each test builds a tree with make, starts a scan, and moves fake time
 * on with poll_after or run; answers pass through the link's ring, become events and trigger the
 * next request. The tests compare both ends: the events seen by the page and the payloads seen by
 * the mixer. The reason in "finished" is 0 for a complete walk, 1 for a cancel, 2 for a mixer that
 * does not answer and 3 for too many folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "link/clock.h"
#include "media_fake_mixer.h"
#include "model/app_state.h"
#include "model/media/media_link.h"

namespace {

using media_test::bytes;
using media_test::fake_media_mixer;
using media_test::file;
using media_test::folder;
using media_test::node;
using strings = std::vector<std::string>;

// Entering the root is entering id 0, so this equals enter(0).
const bytes enter_root{0x00, 0x00, 0xD1, 0x00, 0x00, 0xD2, 0x02, 0x00, 0xD0};

// Spells the payload out by hand instead of calling the link's own builder, so an error there
// cannot hide itself. The upper half of the id comes first, each half low byte first: 0x01020304
// gives 02 01 D1 04 03 D2 02 00 D0.
bytes enter(uint32_t id) {
    return {static_cast<uint8_t>(id >> 16),
            static_cast<uint8_t>(id >> 24),
            0xD1,
            static_cast<uint8_t>(id),
            static_cast<uint8_t>(id >> 8),
            0xD2,
            0x02,
            0x00,
            0xD0};
}

// Asks for the item that follows `index`, so next_after(0) fetches item 1.
bytes next_after(uint16_t index) {
    return {static_cast<uint8_t>(index), static_cast<uint8_t>(index >> 8), 0xD1, 0x08, 0x00, 0xD0};
}

// The link wired to a fake mixer, polled every 20 ms like the engine does.
class media_walk_test : public ::testing::Test {
protected:
    vk::app_state state;
    vk::manual_clock clock{50000};
    strings events;
    strings log;
    // Declared before the link, so it is destroyed after it; the link's sender calls into it.
    std::unique_ptr<fake_media_mixer> mixer;
    std::unique_ptr<vk::media_link> link;

    // Must run before anything else in a test, since mixer and link are null until then. The
    // sender looks the mixer up through the fixture at each call.
    void make(node root, size_t folder_limit = vk::media_folder_limit) {
        mixer = std::make_unique<fake_media_mixer>(std::move(root));
        link = std::make_unique<vk::media_link>(
            state, clock, [this](const uint8_t* f, size_t n) { return mixer->receive(f, n); },
            [this](const char* line) { log.push_back(line); }, folder_limit);
        link->media_set_events(media_test::record_events(events));
    }

    // Delivers first and polls afterwards, so an answer to a request sent in one poll is handled
    // in the next, and the link sees it `ms` later.
    void poll_after(uint32_t ms) {
        mixer->deliver(*link);
        clock.advance(ms);
        link->media_poll();
    }

    // Polls until the walk ends, at most `limit_ms` of fake time.
    void run(uint32_t limit_ms = 60000) {
        // The limit turns a walk that hangs into a failed check instead of an endless loop; 60000
        // ms are 3000 polls.
        for (uint32_t t = 0; t < limit_ms && link->media_scan_running(); t += 20)
            poll_after(20);
    }
};

// A folder is listed to its end before any subfolder is entered, so Music's own m1.mp3 comes
// before Rock's r1.mp3, and Docs waits until Music and all below it are done. "first" marks the
// first file of a folder, not index 0: m1.mp3 is #1 because Rock is #0. The last item of a folder
// is flagged, so no next-item request follows it.
TEST_F(media_walk_test, nested_tree_is_walked_depth_first) {
    node rock = folder("Rock", 30, {file("r1.mp3", 31)});
    node music = folder("Music", 20, {rock, file("m1.mp3", 21)});
    node utf = file("", 12);
    // A 16-bit name must arrive as UTF-8: U+00E9 becomes C3 A9 and U+4E2D becomes E4 B8 AD.
    utf.name16 = u"A\u00E9\u4E2D";
    make(folder("ROOT", 0,
                {file("a.mp3", 10), music, utf, folder("Docs", 40, {file("d1.wav", 41)})}));
    link->media_scan_start();
    run();
    EXPECT_EQ(events, (strings{
                          "file ROOT/a.mp3 id 10 #0 first",
                          "file ROOT/A\xC3\xA9\xE4\xB8\xAD id 12 #2",
                          "file Music/m1.mp3 id 21 #1 first",
                          "file Rock/r1.mp3 id 31 #0 first",
                          "file Docs/d1.wav id 41 #0 first",
                          "finished 5 reason 0",
                      }));
    EXPECT_EQ(mixer->requests,
              (std::vector<bytes>{enter_root, next_after(0), next_after(1), next_after(2),
                                  enter(20), next_after(0), enter(30), enter(40)}));
    // Every folder node taken during the walk has been given back.
    EXPECT_EQ(link->walk().node_count(), 0u);
    EXPECT_FALSE(link->media_scan_running());
}

// A folder whose only entry is a subfolder flagged last is entered at once.
TEST_F(media_walk_test, logs_every_step_of_a_walk) {
    state.media_log_level = 3;
    make(folder("ROOT", 0, {folder("Sub", 0x01020304, {file("x.mp3", 5)})}));
    link->media_scan_start();
    run();
    EXPECT_EQ(mixer->requests, (std::vector<bytes>{enter_root, enter(0x01020304)}));
    EXPECT_EQ(log, (strings{
                       "[INFO] enter folder: ROOT",
                       "[INFO] got first folder: Sub",
                       "[INFO] enter folder: Sub",
                       "[INFO] got first file: x.mp3",
                       "[INFO] exit folder: Sub",
                       "[INFO] finished!",
                       "[INFO] memory leak count: 0",
                       "[INFO] song count: 1",
                   }));
}

TEST_F(media_walk_test, empty_disk_ends_after_the_pause) {
    make(folder("ROOT", 0, {}));
    link->media_scan_start();
    poll_after(20); // the empty-folder answer
    EXPECT_TRUE(link->media_scan_running());
    poll_after(100); // 100 ms after the answer: still pausing
    EXPECT_TRUE(events.empty());
    // 101 ms after the answer was handled, the pause of 100 ms is over.
    poll_after(1);
    EXPECT_EQ(events, (strings{"finished 0 reason 0"}));
    EXPECT_EQ(mixer->requests, (std::vector<bytes>{enter_root}));
}

// Root is listed first, so g is reported before the subfolders are entered. The answer for Empty
// leads to no next-item request; after the pause the walk enters Full.
TEST_F(media_walk_test, empty_folder_pauses_then_the_walk_goes_on) {
    make(folder("ROOT", 0,
                {folder("Empty", 7, {}), folder("Full", 8, {file("f.mp3", 9)}), file("g", 3)}));
    link->media_scan_start();
    run();
    EXPECT_EQ(events, (strings{"file ROOT/g id 3 #2 first", "file Full/f.mp3 id 9 #0 first",
                               "finished 2 reason 0"}));
    EXPECT_EQ(mixer->requests,
              (std::vector<bytes>{enter_root, next_after(0), next_after(1), enter(7), enter(8)}));
}

TEST_F(media_walk_test, unanswered_requests_are_retried_ten_times) {
    state.media_log_level = 3;
    make(folder("ROOT", 0, {file("a", 1)}));
    mixer->silent = true;
    link->media_scan_start();
    // The first entry is the start itself, so the gaps below include the wait before the first
    // retry.
    std::vector<uint32_t> sent_at{clock.now_ms()};
    // Ten retries more than 2000 ms apart take over 20 s; 2000 polls of 20 ms allow 40 s.
    for (int i = 0; i < 2000 && link->media_scan_running(); ++i) {
        const size_t before = mixer->requests.size();
        poll_after(20);
        if (mixer->requests.size() > before) sent_at.push_back(clock.now_ms());
    }
    // One request and ten retries, all the same.
    EXPECT_EQ(mixer->requests, std::vector<bytes>(11, enter_root));
    for (size_t i = 1; i < sent_at.size(); ++i)
        EXPECT_GT(sent_at[i] - sent_at[i - 1], 2000u);
    EXPECT_EQ(events.back(), "finished 0 reason 2");
    EXPECT_EQ(std::count(log.begin(), log.end(), "[INFO] #### retry enter folder ####"), 10);
}

TEST_F(media_walk_test, a_lost_answer_is_asked_for_again) {
    make(folder("ROOT", 0, {file("a", 1), file("b", 2)}));
    link->media_scan_start();
    // Set after the start, because the mixer has already taken the enter-folder request and its
    // answer is not affected.
    mixer->lose_answers = 1; // the answer to the next-item request
    run();
    EXPECT_EQ(events,
              (strings{"file ROOT/a id 1 #0 first", "file ROOT/b id 2 #1", "finished 2 reason 0"}));
    EXPECT_EQ(mixer->requests, (std::vector<bytes>{enter_root, next_after(0), next_after(0)}));
}

TEST_F(media_walk_test, corrupt_answer_is_skipped_by_its_checksum_and_asked_again) {
    make(folder("ROOT", 0, {file("a", 1), file("b", 2)}));
    // Set before the start, so it is the answer to enter-folder that gets damaged, and that
    // request is the one repeated.
    mixer->corrupt_answers = 1;
    link->media_scan_start();
    run();
    EXPECT_EQ(events,
              (strings{"file ROOT/a id 1 #0 first", "file ROOT/b id 2 #1", "finished 2 reason 0"}));
    EXPECT_EQ(mixer->requests, (std::vector<bytes>{enter_root, enter_root, next_after(0)}));
}

// The playing-file message may arrive in the middle of a walk; a retry still
// asks for the walk's own item.
TEST_F(media_walk_test, playing_file_message_is_reported_and_leaves_the_walk_alone) {
    make(folder("ROOT", 0, {file("a", 1), file("b", 2)}));
    link->media_scan_start();
    mixer->lose_answers = 1;
    // Index 77 and id 0x0A0B, which is 2571, belong to the playing file. If the walk took the
    // index as its own, the retry would ask for next_after(77).
    mixer->send_message(media_test::item_message(0, 77, 0x01, 0x0A0B, media_test::text8("now")));
    run();
    EXPECT_EQ(events, (strings{"file ROOT/a id 1 #0 first", "playing now id 2571 #77",
                               "file ROOT/b id 2 #1", "finished 2 reason 0"}));
    EXPECT_EQ(mixer->requests.back(), next_after(0));
}

// Play is sent at 500 ms. After 99 polls 1980 ms have passed since then and the waiting answer is
// still not handled; the hundredth poll reaches 2000 and reports the file.
TEST_F(media_walk_test, player_command_holds_the_stream_back_for_two_seconds) {
    make(folder("ROOT", 0, {file("a", 1), file("b", 2)}));
    link->media_scan_start();
    clock.advance(500);
    link->media_play(); // the answer to enter-folder is on its way
    for (int i = 0; i < 99; ++i)
        poll_after(20);
    EXPECT_TRUE(events.empty());
    poll_after(20); // 2000 ms after the command
    EXPECT_EQ(events, (strings{"file ROOT/a id 1 #0 first"}));
    // No retry was sent, although the walk request is 2500 ms old.
    EXPECT_EQ(mixer->requests,
              (std::vector<bytes>{enter_root, bytes{0x00, 0x00, 0xA0}, next_after(0)}));
}

TEST_F(media_walk_test, second_start_warns_and_does_not_restart) {
    make(folder("ROOT", 0, {file("a", 1), file("b", 2)}));
    link->media_scan_start();
    poll_after(20);
    link->media_scan_start();
    // The log level is left at its default, which shows the warning but none of the walk's info
    // lines.
    EXPECT_EQ(log, (strings{"[WARNING] scanner is working!"}));
    run();
    EXPECT_EQ(events.back(), "finished 2 reason 0");
    // Enter root and one next-item: the second start sent nothing.
    EXPECT_EQ(mixer->requests.size(), 2u);
}

TEST_F(media_walk_test, cancel_ends_the_walk_and_empties_the_stream) {
    make(folder("ROOT", 0, {folder("A", 5, {}), file("b", 2)}));
    link->media_scan_start();
    poll_after(20);
    mixer->deliver(*link); // an answer waits in the ring
    // At this point folder A holds a node and the answer about b is not yet handled; both must go,
    // or b would be reported after the end.
    link->media_scan_cancel();
    EXPECT_EQ(events, (strings{"finished 0 reason 1"}));
    EXPECT_EQ(link->walk().node_count(), 0u);
    poll_after(20);
    link->media_scan_cancel(); // idle: no second event
    EXPECT_EQ(events, (strings{"finished 0 reason 1"}));
}

// The late answer concerns the old walk. Taken as the answer to the new enter-root request, it
// would upset the listing; three files at the end show that a, b and c were each counted once.
TEST_F(media_walk_test, a_walk_started_after_a_cancel_ignores_late_answers_to_the_old_one) {
    make(folder("ROOT", 0, {file("a", 1), folder("Sub", 4, {file("b", 2), file("c", 3)})}));
    link->media_scan_start();
    poll_after(20);
    poll_after(20);
    link->media_scan_cancel();
    mixer->deliver(*link); // answers still on their way arrive after the cancel
    link->media_scan_start();
    run();
    EXPECT_EQ(events.back(), "finished 3 reason 0");
}

// The page cancels the walk from its file handler once it has more files than
// the player reports.
TEST_F(media_walk_test, handler_may_cancel_the_walk_while_a_file_is_reported) {
    make(folder("ROOT", 0, {folder("Sub", 4, {file("a", 1), file("b", 2)})}));
    auto events_with_cancel = media_test::record_events(events);
    auto record = events_with_cancel.file_found;
    events_with_cancel.file_found = [&](const vk::media_folder& f, const char* name, uint32_t id,
                                        uint16_t index, bool first) {
        // Recorded before the cancel, so the file event stands before "finished". The cancel then
        // runs inside the link's own report of that file and frees the nodes, so the link must not
        // go on with the folder afterwards.
        record(f, name, id, index, first);
        link->media_scan_cancel();
    };
    link->media_set_events(events_with_cancel);
    link->media_scan_start();
    run();
    // The file being reported counts, and b is not reported any more.
    EXPECT_EQ(events, (strings{"file Sub/a id 1 #0 first", "finished 1 reason 1"}));
    EXPECT_EQ(link->walk().node_count(), 0u);
}

// With a limit of 2, ROOT and its three subfolders cannot all get a node. The walk ends there with
// reason 3 and frees what it had taken.
TEST_F(media_walk_test, too_many_folders_end_the_walk_as_out_of_memory) {
    state.media_log_level = 1;
    make(folder("ROOT", 0, {folder("A", 1, {}), folder("B", 2, {}), folder("C", 3, {})}), 2);
    link->media_scan_start();
    run();
    EXPECT_EQ(events, (strings{"finished 0 reason 3"}));
    EXPECT_EQ(log, (strings{"[ERROR] alloc node fail!"}));
    EXPECT_EQ(link->walk().node_count(), 0u);
}

} // namespace
