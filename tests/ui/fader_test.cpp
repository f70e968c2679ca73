// The fader's taper, geometry and touch rules, driven by real mouse events.
#include <QSignalSpy>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/palette.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/fader_taper.h"
#include "widget_test_support.h"

namespace vk {
namespace {

TEST(fader_taper, positions_of_levels) {
    struct pos_case {
        int tenths_db;
        int pos;
    };
    const pos_case cases[] = {
        {-1200, 0},  {-2000, 0},  // -inf and anything below it
        {100, 1000}, {500, 1000}, // +10 dB and above
        {0, 800},                 // taper index 48
        {-1100, 16}, {-133, 500}, // table entries: i * 1000 / 60
        {-1150, 8},               // half-way between the first two entries
        {-3, 791},                // half-way between -0.6 and 0 dB
    };
    for (const auto& c : cases)
        EXPECT_EQ(fader_pos(c.tenths_db), c.pos) << c.tenths_db;
}

TEST(fader_taper, travel_points_select_taper_levels) {
    struct value_case {
        int travel;
        int tenths_db;
    };
    const value_case cases[] = {
        {0, -1200}, {-50, -1200}, {1000, 100}, {1200, 100}, {500, -133}, {800, 0}, {802, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fader_value_at(c.travel), c.tenths_db) << c.travel;
    // The scale marks sit where their levels sit.
    for (int i = 0; i < fader_scale_count; ++i)
        EXPECT_EQ(fader_scale_positions()[i], fader_pos(fader_scale_marks()[i]));
}

// A 120 x 460 fader with the 48 x 64 knob and 16-pixel padding: travel from
// y 48 (+10 dB) to y 412 (-inf).
class fader_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        f = new fader(surface.get());
        box(f).size(120, 460).pad(16).bg(0xFFFF).radius(8).border(0);
        f->move(20, 20);
        f->show();
        test::settle();
        QObject::connect(f, &fader::value_changed, [this](int v) { signalled.push_back(v); });
    }

    QPoint knob_center() const { return f->knob_rect().center(); }
    // The pointer y that puts the knob centre at travel point e.
    int y_of_travel(int e) const {
        const int span = f->travel_bottom() - f->travel_top();
        return f->travel_bottom() - (e * span + 999) / 1000;
    }

    fader* f = nullptr;
    std::vector<int> signalled;
};

TEST_F(fader_test, travel_and_track_follow_knob_and_padding) {
    EXPECT_EQ(f->knob_size(), QSize(48, 64));
    EXPECT_EQ(f->tick_gap(), 17);
    EXPECT_EQ(f->travel_top(), 16 + 32);
    EXPECT_EQ(f->travel_bottom(), 460 - 32 - 16);
    EXPECT_EQ(f->track().width(), 4);
    EXPECT_EQ(f->track().top(), 16);
    EXPECT_EQ(f->track().bottom(), 460 - 16 - 1);
    EXPECT_GT(f->track().left(), f->width() / 2 - 2); // right of centre, room for labels

    f->set_knob_image(fader_knob_path("red", true));
    EXPECT_EQ(f->knob_size(), QSize(32, 43));
    EXPECT_EQ(f->tick_gap(), 9);
    EXPECT_EQ(f->travel_top(), 16 + 21);
}

TEST_F(fader_test, knob_sits_where_the_value_says) {
    struct knob_case {
        int tenths_db;
        int center_y;
    };
    const int span = f->travel_bottom() - f->travel_top() + 1;
    const knob_case cases[] = {
        {-1200, f->travel_bottom()},                   // bottom of the travel
        {100, f->travel_bottom() - span},              // top (one past travel_top)
        {0, f->travel_bottom() - 800 * span / 1000},   // position 800
        {-133, f->travel_bottom() - 500 * span / 1000} // position 500
    };
    for (const auto& c : cases) {
        f->set_value(c.tenths_db);
        const QRect k = f->knob_rect();
        EXPECT_EQ(k.top(), c.center_y - 32) << c.tenths_db;
        EXPECT_EQ(k.left(), (f->track().left() + f->track().right() + 1) / 2 - 24);
    }
    EXPECT_TRUE(signalled.empty()); // set_value never signals
}

TEST_F(fader_test, drags_map_the_pointer_through_the_taper) {
    struct drag_case {
        int start_db;
        int to_travel;
        int result;
    };
    const drag_case cases[] = {
        {0, 500, -133},    // the exact middle
        {0, 0, -1200},     // to the bottom end
        {-1200, 1000, 100} // to the top end
    };
    for (const auto& c : cases) {
        f->set_value(c.start_db);
        signalled.clear();
        const QPoint from = knob_center();
        test::drag(f, from, {QPoint(from.x(), y_of_travel(c.to_travel))});
        EXPECT_EQ(f->value(), c.result) << c.to_travel;
        EXPECT_EQ(signalled, std::vector<int>{c.result}) << c.to_travel;
        EXPECT_FALSE(f->dragging());
    }
    // Beyond the travel ends the value stays clamped.
    f->set_value(0);
    signalled.clear();
    test::drag(f, knob_center(), {QPoint(knob_center().x(), -100)});
    EXPECT_EQ(signalled, std::vector<int>{100});
}

TEST_F(fader_test, press_beside_the_knob_changes_nothing) {
    f->set_value(0);
    const QRect k = f->knob_rect();
    for (QPoint beside :
         {QPoint(k.left() - 1, k.center().y()), QPoint(k.center().x(), k.bottom() + 1),
          QPoint(k.center().x(), y_of_travel(200))}) {
        test::drag(f, beside, {QPoint(beside.x(), y_of_travel(500))});
        EXPECT_EQ(f->value(), 0);
    }
    EXPECT_TRUE(signalled.empty());
    // The knob's edge pixels count as the knob.
    test::drag(f, k.bottomRight(), {QPoint(k.right(), y_of_travel(500))});
    EXPECT_EQ(f->value(), -133);
}

TEST_F(fader_test, a_drag_that_keeps_the_value_sends_nothing) {
    f->set_value(0);
    const QPoint c = knob_center();
    test::drag(f, c, {QPoint(c.x(), c.y() - 1), QPoint(c.x() + 5, c.y())});
    EXPECT_EQ(f->value(), 0);
    EXPECT_TRUE(signalled.empty());
}

TEST_F(fader_test, a_lost_press_ends_the_drag) {
    std::vector<bool> states;
    QObject::connect(f, &fader::drag_state_changed, [&](bool on) { states.push_back(on); });
    test::press(f, knob_center());
    EXPECT_TRUE(f->dragging());
    f->hide(); // the release will never reach the fader
    EXPECT_FALSE(f->dragging());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    test::release(f, knob_center());
}

TEST_F(fader_test, an_unreadable_knob_image_leaves_a_green_knob) {
    f->set_knob_image("res/assets/slider/normal/no_such_knob.png");
    EXPECT_EQ(f->knob_size(), QSize(48, 64));
    f->set_value(0);
    const QImage img = test::rendered(f);
    EXPECT_EQ(QColor(img.pixel(f->knob_rect().center())), color565(palette::green));
    // And it can still be dragged.
    test::drag(f, knob_center(), {QPoint(knob_center().x(), y_of_travel(500))});
    EXPECT_EQ(f->value(), -133);
}

} // namespace
} // namespace vk
