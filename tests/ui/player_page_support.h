// The player page over the real parameter table, protocol engine and media
// link, as the mixer page tests run: the media link talks to a fake media
// player with a small disk, and one manual clock drives the engine, the media
// link and the page's timers, so nothing waits in real time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../unit/media_fake_mixer.h"
#include "mixer_page_support.h"
#include "model/media/media_link.h"
#include "pages/media/browser_lists.h"
#include "pages/media/browser_view.h"
#include "pages/media/media_pages.h"
#include "pages/media/now_playing.h"
#include "pages/media/player_desk.h"
#include "pages/media/player_view.h"
#include "ui/widgets/text_list.h"

namespace vk::test {

using media_test::bytes;

// The fake player's disk: two folders of files (one UTF-16 name) and an
// empty folder.
inline media_test::node player_test_disk() {
    using media_test::file;
    using media_test::folder;
    media_test::node cafe = file("", 0x104);
    cafe.name16 = u"Café 中文.mp3";
    return folder(
        "ROOT", 0,
        {file("Root song.mp3", 0x101),
         folder("Music", 0x200, {file("Intro.mp3", 0x201), cafe, file("Outro.mp3", 0x203)}),
         folder("Empty", 0x300, {})});
}

class player_page_test : public mixer_page_test {
protected:
    void SetUp() override {
        mixer_page_test::SetUp();
        desk = std::make_unique<player_desk>(mixer, media);
        media_pages_register(registry, mixer, *desk);
        desk->clock().drive_manually([this] { return clock.now_ms(); });
    }

    // Shows the player page as the navigation bar does.
    void open() {
        ui_show_page(page_player, 0);
        settle();
    }
    player_view* view() const { return page_of<player_view>::view(page_widget(page_player)); }
    browser_lists* lists() const { return view()->browser()->lists(); }
    now_playing* now() const { return view()->browser()->now(); }

    // A status frame: device state, source, player state, track total and
    // current track, elapsed time, format (high nibble) and repeat-one (8).
    void status(uint8_t device, uint8_t source, uint8_t player_state, uint16_t total = 0,
                uint16_t current = 0, uint8_t minutes = 0, uint8_t seconds = 0,
                uint8_t format = 0x10) {
        receive_media({device, source, player_state, 0, 0, static_cast<uint8_t>(total),
                       static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(current),
                       static_cast<uint8_t>(current >> 8), minutes, seconds, format});
    }
    void position(uint8_t seconds, uint8_t total_minutes, uint8_t total_seconds, uint32_t id) {
        receive_media({media_sub_position, seconds, total_minutes, total_seconds,
                       static_cast<uint8_t>(id >> 24), static_cast<uint8_t>(id >> 16),
                       static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id)});
    }
    void receive_media(const bytes& body) {
        const bytes f = media_test::reply_frame(body);
        media.media_on_frame(f.data(), f.size());
        settle();
    }
    // The walk reports a file (as the media link does).
    void found(const char* folder_name, const char* name, uint32_t id, bool first) {
        media_folder f;
        f.name = folder_name;
        desk->events().file_found(f, name, id, 0, first);
    }

    // Moves every clock on and runs what fell due.
    void advance(uint32_t ms) {
        clock.advance(ms);
        desk->clock().run_due();
        settle();
    }
    // Lets the walk run: the fake player's answers in, one poll each
    // `step_ms` apart, until nothing is left to do.
    void run_walk(int polls = 400, uint32_t step_ms = 1) {
        for (int i = 0; i < polls && media.media_scan_running(); ++i) {
            clock.advance(step_ms);
            player.deliver(media);
            media.media_poll();
        }
        settle();
    }

    // Player requests sent since the last call: payload bytes.
    std::vector<bytes> take_requests() {
        std::vector<bytes> out;
        out.swap(player.requests);
        return out;
    }

    // A tap on row `index` of a list.
    void tap_row(text_list* list, int index) {
        const int y = list->contentsRect().top() + list->offset() + index * list->row_height() +
                      list->row_height() / 2;
        click_at(list->window(), list->mapTo(list->window(), QPoint(list->width() / 2, y)));
        settle();
    }

    media_test::fake_media_mixer player{player_test_disk()};
    media_link media{state, clock,
                     [this](const uint8_t* f, size_t n) { return player.receive(f, n); }};
    std::unique_ptr<player_desk> desk;
};

// Payloads of the player's requests.
inline bytes play_file_request(uint32_t id) {
    return media_test::id_request(id, 1);
}
inline bytes command_request(uint8_t opcode, uint8_t value = 0) {
    return {value, 0, opcode};
}

} // namespace vk::test
