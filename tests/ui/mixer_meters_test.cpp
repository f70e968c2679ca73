// Meters of the overview and the layer page: the reading-to-level rule, the
// fall rate, when the timers run and what they request; the display all
// meters share, and what lies over the meters.
#include <QEventLoop>
#include <QTimer>

#include "mixer_page_support.h"
#include "pages/mixer/kit/meter_binding.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/focus_frame.h"
#include "ui/widgets/level_meter.h"

namespace vk {
namespace {

struct reading_case {
    uint8_t reading;
    int current;
    int shown;
};

class meter_reading_test : public ::testing::TestWithParam<reading_case> {};

TEST_P(meter_reading_test, reading_maps_to_a_level_that_rises_at_once_and_falls_by_five) {
    const reading_case c = GetParam();
    EXPECT_EQ(meter_next_value(c.reading, c.current), c.shown);
}

INSTANTIATE_TEST_SUITE_P(readings, meter_reading_test,
                         ::testing::Values(reading_case{200, 0, 0}, reading_case{20, 0, 120},
                                           reading_case{255, 0, 60}, reading_case{0, 0, 70},
                                           reading_case{200, 120, 115}, reading_case{255, 100, 95},
                                           reading_case{20, 3, 120}));

class meter_page_test : public test::mixer_page_test {
protected:
    // The mixer answers every meter id asked for: `readings` where given,
    // silence (200 in both bytes) elsewhere.
    void answer_meters(const std::map<uint16_t, uint16_t>& readings) {
        std::vector<std::pair<uint16_t, uint16_t>> pairs;
        for (uint16_t id = 2; id <= 53; ++id) {
            if (!table.read_set().test(id)) continue;
            const auto r = readings.find(id);
            pairs.emplace_back(id, r != readings.end() ? r->second : 200 << 8 | 200);
        }
        receive(vk_test::pairs_frame(6, pairs));
    }
    // Live on layer 1, its first meter shown at full scale.
    level_meter* full_meter_on_layer_one() {
        go_live();
        ui_show_page(page_home_layer, 0);
        receive(vk_test::pairs_frame(6, {{2, 20}}));
        layers()->meters().display_tick();
        return layers()->strip(0, 0)->meter_widget(0);
    }
};

TEST_F(meter_page_test, full_bar_falls_to_zero_in_24_ticks_and_rises_at_once) {
    level_meter* m = full_meter_on_layer_one();
    ASSERT_EQ(m->value(), 120);
    receive(vk_test::pairs_frame(6, {{2, 200}}));
    std::vector<int> fall;
    for (int tick = 0; tick < 24; ++tick) {
        layers()->meters().display_tick();
        fall.push_back(m->value());
    }
    EXPECT_EQ(fall.front(), 115);
    EXPECT_EQ(fall[1], 110);
    EXPECT_EQ(fall[22], 5);
    EXPECT_EQ(fall.back(), 0);
    // Nothing left to move: after a few still passes the display timer rests
    // until the next request.
    for (int pass = 1; pass <= meter_display_rest_after; ++pass) {
        EXPECT_FALSE(layers()->meters().display_resting()) << pass;
        layers()->meters().display_tick();
    }
    EXPECT_TRUE(layers()->meters().display_resting());
    layers()->meters().request_tick();
    EXPECT_FALSE(layers()->meters().display_resting());
    receive(vk_test::pairs_frame(6, {{2, 20}}));
    layers()->meters().display_tick();
    EXPECT_EQ(m->value(), 120);
}

TEST_F(meter_page_test, stereo_strips_show_the_high_byte_on_their_second_meter) {
    go_live();
    ui_show_page(page_home_layer, 1);
    receive(vk_test::pairs_frame(6, {{12, 255 << 8 | 20}, {14, 20 << 8 | 200}}));
    layers()->meters().display_tick();
    channel_strip* pair = layers()->strip(1, 9); // inputs 20/21 on id 12
    EXPECT_EQ(pair->meter(0), 120);
    EXPECT_EQ(pair->meter(1), 60);
    channel_strip* pc = layers()->strip(1, 10); // inputs 24/25 on id 14
    EXPECT_EQ(pc->meter(0), 0);
    EXPECT_EQ(pc->meter(1), 120);
    home_view* h = nullptr;
    ui_show_page(page_home, 0);
    h = home();
    h->meters().request_tick();
    answer_meters({{12, 255 << 8 | 20}});
    h->meters().display_tick();
    EXPECT_EQ(h->strip_of(kind_input, 20)->meters()[1]->value(), 60);
}

TEST_F(meter_page_test, meters_do_nothing_until_connected_with_the_table_read) {
    level_meter* m = home()->strip(0)->meters()[0];
    receive(vk_test::pairs_frame(6, {{2, 20}})); // connected, table not read
    engine.clear_requests();
    home()->meters().request_tick();
    home()->meters().display_tick();
    EXPECT_FALSE(requested(2));
    EXPECT_EQ(m->value(), 0);
    go_live();
    state.connected = false; // the heartbeat stopped
    home()->meters().display_tick();
    EXPECT_EQ(m->value(), 0);
    state.connected = true;
    home()->meters().request_tick();
    home()->meters().display_tick();
    EXPECT_TRUE(requested(2));
    EXPECT_EQ(m->value(), 0); // the reading from before is not shown again
    answer_meters({{2, 20}});
    home()->meters().display_tick();
    EXPECT_EQ(m->value(), 120);
}

// Demo mode, or the link lost: the page's own timers let every meter fall to
// zero, where it stays until an answer to a new request arrives.
TEST_F(meter_page_test, offline_meters_fall_to_zero_and_wait_for_new_readings) {
    level_meter* m = full_meter_on_layer_one();
    ASSERT_EQ(m->value(), 120);
    state.connected = false;
    QTRY_COMPARE_WITH_TIMEOUT(m->value(), 0, 5000);
    state.connected = true;
    engine.clear_requests();
    layers()->meters().display_tick();
    layers()->meters().request_tick();
    layers()->meters().display_tick();
    EXPECT_EQ(m->value(), 0); // asked, not yet answered
    answer_meters({{2, 20}});
    layers()->meters().display_tick();
    EXPECT_EQ(m->value(), 120);
}

// The meter ids each view requests: only those of the strips it shows.
std::vector<uint16_t> requested_meters(const param_table& table) {
    std::vector<uint16_t> ids;
    for (uint16_t id = 2; id <= 53; ++id)
        if (table.read_set().test(id)) ids.push_back(id);
    return ids;
}

TEST_F(meter_page_test, requests_cover_only_the_shown_strips) {
    go_live();
    engine.clear_requests();
    home()->meters().request_tick();
    EXPECT_EQ(requested_meters(table), (std::vector<uint16_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                              14, 41, 42, 43, 44, 45, 47}));
    const std::vector<std::vector<uint16_t>> by_layer = {
        {2, 3, 4, 5, 6, 7}, {7, 8, 9, 10, 11, 12, 14}, {41, 42, 43, 44, 45, 47}};
    for (int layer = 0; layer < layer_count; ++layer) {
        ui_show_page(page_home_layer, layer);
        engine.clear_requests();
        layers()->meters().request_tick();
        EXPECT_EQ(requested_meters(table), by_layer[static_cast<size_t>(layer)]) << layer;
    }
}

TEST_F(meter_page_test, timers_exist_only_while_their_page_is_shown) {
    EXPECT_TRUE(home()->meters().running());
    EXPECT_EQ(home()->meters().request_interval(), meter_request_ms);
    EXPECT_EQ(home()->meters().display_interval(), meter_display_ms);
    ui_show_page(page_home_layer, 0);
    EXPECT_FALSE(home()->meters().running());
    EXPECT_TRUE(layers()->meters().running());
    ui_show_page(page_dca, 0);
    EXPECT_FALSE(layers()->meters().running());
    ui_show_page(page_home, 0);
    EXPECT_TRUE(home()->meters().running());
}

// One pass of the event loop that may sleep: what runs before the program
// sleeps runs once.
void run_once() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window's display with one set of its own (no page shows meters, and
// the set has no request timer: the test stands in for it).
class meter_display_test : public meter_page_test {
protected:
    void SetUp() override {
        meter_page_test::SetUp();
        go_live();
        ui_show_page(page_dca, 0);
        set.add_strip(kind_input, 0, {&meter});
        display.join(&set);
    }
    void TearDown() override {
        display.leave(&set);
        meter_page_test::TearDown();
    }
    // Passes until nothing moves and the display rests, then a period of
    // quiet, so the next pass is due.
    void rest() {
        for (int pass = 0; pass < 40 && !display.resting(); ++pass)
            display.pass();
        ASSERT_TRUE(display.resting());
        QTest::qSleep(meter_display_ms);
    }

    meter_clock& display = mixer.meter_display;
    level_meter meter;
    meter_set set{mixer};
};

// A reading from the mixer is shown before the program sleeps again, by no
// timer: so a frame and its display pass take one wake-up.
TEST_F(meter_display_test, a_reading_is_shown_before_the_program_sleeps) {
    receive(vk_test::pairs_frame(6, {{2, 200 << 8 | 200}}));
    rest();
    ASSERT_EQ(meter.value(), 0);
    receive(vk_test::pairs_frame(6, {{2, 20}}));
    run_once();
    EXPECT_EQ(meter.value(), 120);
}

// Still meters: a request wakes the display for the answer's pass, after
// which it rests again without a pass of its own.
TEST_F(meter_display_test, a_request_and_its_answer_leave_still_meters_resting) {
    receive(vk_test::pairs_frame(6, {{2, 20}}));
    display.pass();
    ASSERT_EQ(meter.value(), 120);
    rest();
    display.wake();
    EXPECT_FALSE(display.resting());
    receive(vk_test::pairs_frame(6, {{2, 20}}));
    run_once();
    EXPECT_TRUE(display.resting());
    EXPECT_EQ(meter.value(), 120);
}

// Still meters show a reading at once even just after a pass (the second
// part of an answer): no wake-up of its own for a pass that paints nothing new.
TEST_F(meter_display_test, resting_meters_show_a_reading_just_after_a_pass) {
    receive(vk_test::pairs_frame(6, {{2, 0}}));
    for (int pass = 0; pass < 40 && !display.resting(); ++pass)
        display.pass();
    ASSERT_TRUE(display.resting());
    receive(vk_test::pairs_frame(6, {{2, 20}}));
    run_once();
    EXPECT_EQ(meter.value(), 120);
}

TEST_F(meter_page_test, a_meter_can_show_the_louder_of_two_channels) {
    go_live();
    level_meter meter;
    meter_set set(mixer);
    set.add_strip(kind_input, 12, {&meter});
    set.add_louder(&meter, kind_input, 14);
    EXPECT_EQ(set.ids(), (std::vector<uint16_t>{8, 9})); // inputs 12 and 14, low bytes
    push({{8, 200}, {9, 20}});
    set.display_tick();
    EXPECT_EQ(meter.value(), 120);
}

// What lies over `meter` and covers part of it: each visible widget stacked
// above the meter or above one of its ancestors, within its mask. Qt repaints
// such a widget with the meter every time the meter changes.
std::vector<std::string> covering(const QWidget* meter) {
    std::vector<std::string> out;
    QRect r = meter->rect();
    for (const QWidget* w = meter; w->parentWidget() != nullptr; w = w->parentWidget()) {
        r.translate(w->pos());
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size();
             ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (s == nullptr || !s->isVisible() || s->isWindow()) continue;
            const QRegion covered =
                s->mask().isEmpty() ? QRegion(s->geometry()) : s->mask().translated(s->pos());
            if (covered.intersects(r)) out.emplace_back(s->metaObject()->className());
        }
    }
    return out;
}

// Nothing lies over the meters, also while a keyboard frame outlines their
// strip (the keyboard focus, or the strip the keys act on): a frame covers
// its outline only, so the meters inside still repaint alone.
TEST_F(meter_page_test, nothing_shown_over_the_meters_covers_them) {
    go_live();
    test::settle();
    auto* frame = new focus_frame;
    for (int i = 0; i < home_view::strip_total; ++i) {
        frame->follow(home()->strip(i));
        for (level_meter* m : home()->strip(i)->meters())
            EXPECT_EQ(covering(m), std::vector<std::string>{}) << "overview strip " << i;
    }
    for (int layer = 0; layer < layer_count; ++layer) {
        ui_show_page(page_home_layer, layer);
        test::settle();
        for (int slot = 0; slot < layer_slot_count; ++slot) {
            channel_strip* s = layers()->strip(layer, slot);
            frame->follow(s);
            layers()->select_step(slot == 0 ? 0 : 1);
            ASSERT_EQ(layers()->selection_frame().target(), s);
            for (level_meter* m : s->meter_widgets(channel_strip::max_meters))
                EXPECT_EQ(covering(m), std::vector<std::string>{}) << layer << " " << slot;
        }
    }
}

} // namespace
} // namespace vk
