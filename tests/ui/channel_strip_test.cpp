// The channel strip: texts, events and their order, setters that stay
// silent, meter layouts and the overlays, driven by real mouse events.
#include <QApplication>

#include "model/channel_model.h"

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/pan_slider.h"
#include "ui/widgets/routing_selector.h"
#include "ui/widgets/widget_style.h"
#include "widget_test_support.h"

namespace vk {
namespace {

// Checks the strip from its text helpers up to the whole widget. The fixture puts one strip on a
// test surface and listens to event_happened, noting each event together with the readout and mute
// state at that moment. Comparing those notes with the state after the mouse action shows whether
// the strip changed before or after it reported. The later tests cover silent setters, hidden
// parts, meter layouts, the routing overlay and the badge, calling settle() before they read
// geometry that has to be laid out again.
TEST(strip_texts, readout_of_fader_values) {
    // Values are tenths of a dB, so -5 reads -0.5dB. -1200 reads as minus infinity, while -1199,
    // one step above, is still a number.
    const std::pair<int, const char*> cases[] = {
        {-1200, "-\u221E"}, {-1199, "-119.9dB"}, {0, "0.0dB"}, {-5, "-0.5dB"}, {100, "10.0dB"}};
    for (auto [v, text] : cases)
        EXPECT_EQ(strip_readout_text(v), QString::fromUtf8(text)) << v;
}

TEST(strip_texts, pan_label) {
    // The sign picks the side and the magnitude is the percentage; 0 has its own text instead of a
    // side with 0%.
    const std::pair<int, const char*> cases[] = {
        {-37, "L 37%"}, {0, "L = R"}, {25, "R 25%"}, {-100, "L 100%"}, {100, "R 100%"}};
    for (auto [v, text] : cases)
        EXPECT_EQ(strip_pan_text(v), QString::fromUtf8(text)) << v;
}

// One strip, 160 x 720, as on a layer page.
class channel_strip_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        // Qt parents own the widgets: the surface deletes the row, and the row deletes the strip.
        row = new QWidget(surface.get());
        row->setGeometry(0, 0, 400, 720);
        strip = new channel_strip(row);
        box(strip).width(160).height(pct(100)).pad(9).bg(0x3186).radius(0).border(0);
        // The slot runs inside the emit, so seen_readout and seen_checked hold what the strip
        // showed while it was reporting, not what it showed afterwards.
        QObject::connect(strip, &channel_strip::event_happened,
                         [this](channel_strip* s, int event) {
                             EXPECT_EQ(s, strip);
                             events.push_back(event);
                             seen_readout = s->readout()->text();
                             seen_checked = s->mute_on();
                         });
        row->show();
        test::settle();
    }

    // In the fader's own coordinates, and read anew on each call because the knob moves with the
    // value.
    QPoint knob_center() const { return strip->fader_control()->knob_rect().center(); }

    QWidget* row = nullptr;
    channel_strip* strip = nullptr;
    std::vector<int> events;
    QString seen_readout;
    bool seen_checked = false;
};

TEST_F(channel_strip_test, parts_report_their_events) {
    const std::pair<QWidget*, int> cases[] = {
        {strip->enter_button(), strip_event_enter}, {strip->mute_button(), strip_event_mute},
        {strip->solo_button(), strip_event_solo},   {strip->phantom_button(), strip_event_phantom},
        {strip->name_label(), strip_event_name},
    };
    for (auto [part, event] : cases) {
        events.clear();
        test::click(part);
        // Comparing the whole vector also proves that one click sends exactly one event.
        EXPECT_EQ(events, std::vector<int>{event});
    }
}

TEST_F(channel_strip_test, mute_toggles_before_it_reports) {
    test::click(strip->mute_button());
    EXPECT_TRUE(strip->mute_on());
    EXPECT_TRUE(seen_checked);
    test::click(strip->mute_button());
    EXPECT_FALSE(strip->mute_on());
    EXPECT_FALSE(seen_checked);
    EXPECT_EQ(events, (std::vector<int>{strip_event_mute, strip_event_mute}));
}

TEST_F(channel_strip_test, setters_send_no_events) {
    // A value set from code must not come back as if the user had made it, so even the setters
    // that change the display stay silent.
    strip->set_fader(-60);
    strip->set_pan(-37);
    strip->set_mute(true);
    strip->set_solo(true);
    strip->set_phantom(true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(strip->readout()->text(), QStringLiteral("-6.0dB"));
    EXPECT_EQ(strip->pan_label()->text(), QStringLiteral("L 37%"));
    EXPECT_EQ(strip->pan(), -37);
    EXPECT_TRUE(strip->mute_on() && strip->solo_on() && strip->phantom_on());
    strip->set_mute(false);
    EXPECT_FALSE(strip->mute_on());
    EXPECT_TRUE(events.empty());
}

TEST_F(channel_strip_test, a_fader_drag_reports_before_the_readout_changes) {
    // A known start, so the old readout can be told from the new one.
    strip->set_fader(0);
    fader* f = strip->fader_control();
    const int span = f->travel_bottom() - f->travel_top();
    // Half the travel up from the bottom, in thousandths and rounded up: a span of 401 gives
    // (200500 + 999) / 1000 = 201 pixels. The fader reads -133 there, that is -13.3 dB.
    const int middle = f->travel_bottom() - (500 * span + 999) / 1000;
    test::drag(f, knob_center(), {QPoint(knob_center().x(), middle)});
    EXPECT_EQ(events, std::vector<int>{strip_event_fader});
    EXPECT_EQ(seen_readout, QStringLiteral("0.0dB")); // still the old text
    EXPECT_EQ(fader_get_value(f), -133);
    EXPECT_EQ(strip->readout()->text(), QStringLiteral("-13.3dB"));
}

TEST_F(channel_strip_test, a_pan_drag_reports_after_the_label_changes) {
    pan_slider* pan = strip->pan_control();
    const QPoint centre(pan->width() / 2, pan->height() / 2);
    QString label_seen;
    // Declared after label_seen, so it is destroyed first and the slot can't write to a dead
    // string.
    QObject listener; // the connection ends with the test
    QObject::connect(strip, &channel_strip::event_happened, &listener,
                     [&](channel_strip* s, int) { label_seen = s->pan_label()->text(); });
    test::drag(pan, centre, {QPoint(0, centre.y())});
    EXPECT_EQ(strip->pan(), -100);
    EXPECT_EQ(label_seen, QStringLiteral("L 100%"));
}

// A press selects the pan for the wheel; the value follows only a move past
// the drag distance, by the distance moved, never to where the press landed.
TEST_F(channel_strip_test, a_pan_press_or_a_small_move_changes_nothing) {
    pan_slider* pan = strip->pan_control();
    strip->set_pan(-73);
    const int y = pan->height() / 2;
    // One pixel short of the distance at which Qt counts a move as a drag.
    const int short_move = QApplication::startDragDistance() - 1;
    int presses = 0;
    QObject listener;
    QObject::connect(pan, &pan_slider::pressed, &listener, [&] { ++presses; });
    // Presses near both ends: a slider that jumped to the press would leave -73 at one of them.
    for (const QPoint at : {QPoint(2, y), QPoint(pan->width() - 2, y)}) {
        test::drag(pan, at, {at + QPoint(short_move, 0)});
        EXPECT_EQ(strip->pan(), -73) << at.x();
    }
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(events.empty());
    const QPoint far_right(pan->width() - 2, y);
    // Three pixels past the drag distance, starting at the far right. The value must drop a little
    // below -73, although the press landed near the +100 end.
    test::drag(pan, far_right, {far_right - QPoint(short_move + 4, 0)});
    EXPECT_LT(strip->pan(), -73); // moved left from where it was
    EXPECT_GT(strip->pan(), -100);
}

TEST_F(channel_strip_test, hidden_parts_keep_their_place_and_take_no_clicks) {
    const QRect phantom_at = strip->phantom_button()->geometry();
    strip->hide_phantom();
    strip->hide_solo();
    strip->hide_pan();
    test::settle();
    EXPECT_EQ(strip->phantom_button()->geometry(), phantom_at);
    // The casts give the braced list one element type, which the loop needs.
    for (QWidget* part : {static_cast<QWidget*>(strip->phantom_button()),
                          static_cast<QWidget*>(strip->solo_button()),
                          static_cast<QWidget*>(strip->pan_control())}) {
        // Aimed at the surface, at the spot where the hidden part still sits, not at the part
        // itself.
        test::click_at(surface.get(), part->mapTo(surface.get(), part->rect().center()));
        EXPECT_TRUE(is_transparent(part));
    }
    EXPECT_TRUE(is_transparent(strip->pan_label()));
    EXPECT_TRUE(events.empty());
    strip->show_phantom();
    test::click(strip->phantom_button());
    EXPECT_EQ(events, std::vector<int>{strip_event_phantom});
}

TEST_F(channel_strip_test, meters_span_the_knob_travel_in_every_layout) {
    fader* f = strip->fader_control();
    const int top = f->mapTo(surface.get(), QPoint(0, f->travel_top())).y();
    const int bottom = f->mapTo(surface.get(), QPoint(0, f->travel_bottom())).y();
    // Meters per layout: layout 0 has one, 1 has two and 2 has four.
    const int counts[] = {1, 2, 4};
    // Ends on layout 0 again, to check that the extra meters go and the remaining one is widened
    // once more.
    for (int layout : {0, 1, 2, 0}) {
        strip->set_meter_layout(layout);
        test::settle();
        const int holder = strip->meter_holder()->contentsRect().width();
        for (int i = 0; i < channel_strip::max_meters; ++i) {
            level_meter* m = strip->meter_widget(i);
            ASSERT_EQ(m != nullptr, i < counts[layout]) << layout << " " << i;
            if (m == nullptr) continue;
            const QRect r(m->mapTo(surface.get(), QPoint(0, 0)), m->size());
            // One pixel above the travel: from 100 to 500 the meter starts at 99 and is 402 high,
            // so its last row is 500.
            EXPECT_EQ(r.top(), top - 1);
            EXPECT_EQ(r.height(), bottom - top + 2);
            if (layout == 0) {
                EXPECT_EQ(m->width(), holder); // widened to the holder
            }
        }
    }
    EXPECT_EQ(strip->meter_holder()->contentsMargins().left(), 4);
}

TEST_F(channel_strip_test, meter_indexes_reach_only_existing_meters) {
    strip->set_meter_layout(1);
    strip->set_meter_range(channel_strip::all_meters, 0, 120);
    strip->set_meter(channel_strip::all_meters, 30);
    // Layout 1 has only meters 0 and 1, so this write is dropped and must not disturb the others.
    strip->set_meter(3, 90);
    strip->set_meter(1, 70);
    EXPECT_EQ(strip->meter(0), 30);
    EXPECT_EQ(strip->meter(1), 70);
    // Reading a meter that does not exist gives 0, whether the index is negative, unused in this
    // layout or too large.
    for (int index : {3, -2, 4})
        EXPECT_EQ(strip->meter(index), 0);
    strip->set_meter(0, 500); // clamped by the meter's range
    EXPECT_EQ(strip->meter(0), 120);
}

TEST_F(channel_strip_test, routing_overlay_covers_the_phantom_and_pan_area) {
    const channel_model channels;
    strip->show_routing(channels);
    test::settle();
    routing_selector* overlay = strip->routing();
    ASSERT_NE(overlay, nullptr);
    // The overlay spans from the phantom button's top left corner to the pan's bottom right, and
    // those parts turn transparent but keep their geometry, which the placement relies on.
    EXPECT_EQ(overlay->geometry().topLeft(), strip->phantom_button()->geometry().topLeft());
    EXPECT_EQ(overlay->geometry().bottomRight(), strip->pan_control()->geometry().bottomRight());
    EXPECT_TRUE(is_transparent(strip->phantom_button()));
    EXPECT_TRUE(is_transparent(strip->pan_control()));
    EXPECT_TRUE(obj_has_hidden(strip->meter_widget(0)));

    strip->set_routing(0, 0);
    EXPECT_EQ(overlay->border_width(), 0) << "an empty mask draws no outline";
    // Bit 28 alone in the first mask gives one badge, reading 1, and brings the outline back.
    strip->set_routing(1u << 28, 0);
    EXPECT_EQ(overlay->border_width(), 1);
    EXPECT_EQ(overlay->shown_badges(), std::vector<QString>{QStringLiteral("1")});

    strip->show_routing(channels); // created once
    EXPECT_EQ(test::count_children<routing_selector>(strip), 1);

    strip->resize(200, 700); // placed again after a size change
    test::settle();
    EXPECT_EQ(overlay->geometry().topLeft(), strip->phantom_button()->geometry().topLeft());
}

TEST_F(channel_strip_test, badge_sits_over_the_phantom_button) {
    // The badge exists only after show_badge(), so a text set earlier creates nothing.
    strip->set_badge(QStringLiteral("lost")); // never shown: nothing happens
    EXPECT_EQ(strip->badge(), nullptr);
    strip->show_badge();
    strip->set_badge(QStringLiteral("Hall"));
    test::settle();
    ASSERT_NE(strip->badge(), nullptr);
    EXPECT_EQ(strip->badge()->text(), QStringLiteral("Hall"));
    EXPECT_EQ(strip->badge()->pos(), strip->phantom_button()->geometry().topLeft());
    EXPECT_GT(strip->badge()->height(), 0);

    // A caption wider than the badge takes more lines instead of being cut.
    const int one_line = strip->badge()->height();
    strip->set_badge(QStringLiteral("Reverb Hall Long Plate"));
    test::settle();
    const QLabel* badge = strip->badge();
    EXPECT_GT(badge->height(), one_line);
    // heightForWidth() is the height the wrapped text needs at this width, so no line is cut off.
    EXPECT_GE(badge->height(), badge->heightForWidth(badge->width()));
}

} // namespace
} // namespace vk
