// The text list: rows added and walked, taps and drags with real mouse
// events through the window, the settle and momentum animations (waited for
// with deadlines), scroll_to and paging.
#include <QSignalSpy>
#include <string>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/widgets/text_list.h"
#include "widget_test_support.h"

namespace vk {
namespace {

constexpr int deadline_ms = 5000;

// A 300 x 301 list (300 pixels of rows) at (100, 50), rows 30 high.
class text_list_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        list = new text_list(surface.get());
        box(list).size(300, 301).bg(0x0000);
        list->move(100, 50);
        list->set_row_height(30);
        list->show();
        test::settle();
    }

    void fill(int rows) {
        for (int i = 0; i < rows; ++i)
            list->add(-1, "row " + std::to_string(i), i);
    }

    // Press at `from`, move in `step`-pixel steps by `dy`, then release unless `hold`.
    void drag_by(QPoint from, int dy, bool hold = false, int step = 5) {
        test::press(list, from);
        step = dy > 0 ? step : -step;
        for (int moved = step; std::abs(moved) <= std::abs(dy); moved += step)
            test::move_to(list, from + QPoint(0, moved));
        if (!hold) test::release(list, from + QPoint(0, dy));
    }

    void wait_still() { QTRY_VERIFY_WITH_TIMEOUT(!list->animating(), deadline_ms); }

    text_list* list = nullptr;
};

TEST_F(text_list_test, add_inserts_or_appends_and_returns_the_new_row) {
    struct add_case {
        int rows;
        int index;
        int returned;
    };
    const add_case cases[] = {
        {3, 5, 3},  // past the end appends; the new row is the fourth
        {3, -1, 3}, // so does a negative index
        {3, 3, 3},  {3, 0, 0}, {3, 2, 2}, {0, 7, 0},
    };
    for (const auto& c : cases) {
        list->clear();
        fill(c.rows);
        EXPECT_EQ(list->add(c.index, "new", 99), c.returned) << c.index;
        EXPECT_EQ(list->count(), c.rows + 1);
        EXPECT_EQ(list->item(c.returned)->text, "new") << c.index;
        EXPECT_EQ(list->item(c.returned)->data, 99);
    }
}

TEST_F(text_list_test, rows_are_walked_in_order_and_keep_63_bytes) {
    fill(3);
    list->add(1, std::string(70, 'x'));
    list->add(-1, "末" + std::string(62, 'y')); // 65 bytes
    std::vector<std::string> texts;
    for (text_list_entry* e = list->item(0); e != nullptr; e = list->next(e))
        texts.push_back(e->text);
    const std::vector<std::string> want = {"row 0", std::string(63, 'x'), "row 1", "row 2",
                                           "末" + std::string(60, 'y')};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(list->item(5), nullptr);
    EXPECT_EQ(list->item(-1), nullptr);
    EXPECT_EQ(list->next(nullptr), nullptr);
}

TEST_F(text_list_test, selection_follows_its_row_and_clear_resets_everything) {
    QSignalSpy changed(list, &text_list::value_changed);
    fill(25);
    list->select(30); // no such row
    EXPECT_EQ(list->selected(), -1);
    list->select(4);
    EXPECT_EQ(changed.count(), 1);
    list->add(0, "first");
    EXPECT_EQ(list->selected(), 5); // still "row 4"
    list->page_down();
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->selected(), -1);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(text_list_test, a_tap_selects_the_row_under_the_finger) {
    fill(25);
    std::vector<int> tapped;
    QObject::connect(list, &text_list::tapped, [&](int index, text_list_entry* e) {
        tapped.push_back(index);
        EXPECT_EQ(e, list->item(index));
    });
    struct tap_case {
        const char* what;
        int y;
        int dy; // movement between press and release
        int selected;
    };
    const tap_case cases[] = {
        {"row 1", 45, 0, 1},
        {"row 0's first row of pixels", 0, 0, 0},
        {"a move shorter than the scroll limit is a tap", 65, 9, 2},
        {"upwards too", 125, -9, 3},
    };
    for (const auto& c : cases) {
        tapped.clear();
        drag_by({150, c.y}, c.dy);
        EXPECT_EQ(list->offset(), 0) << c.what;
        EXPECT_EQ(list->selected(), c.selected) << c.what;
        EXPECT_EQ(tapped, std::vector<int>{c.selected}) << c.what;
    }
}

TEST_F(text_list_test, a_tap_below_the_last_row_does_nothing) {
    fill(3);
    QSignalSpy changed(list, &text_list::value_changed);
    QSignalSpy tapped(list, &text_list::tapped);
    test::click_at(surface.get(), list->mapTo(surface.get(), QPoint(150, 200)));
    test::click_at(surface.get(), list->mapTo(surface.get(), QPoint(150, 90))); // just below
    EXPECT_EQ(list->selected(), -1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(tapped.count(), 0);
}

TEST_F(text_list_test, a_drag_moves_the_rows_by_its_length_less_the_limit) {
    fill(25);
    QSignalSpy tapped(list, &text_list::tapped);
    drag_by({150, 250}, -60, true);
    EXPECT_TRUE(list->dragging());
    EXPECT_EQ(list->offset(), -(60 - text_list::scroll_limit));
    EXPECT_EQ(list->first_visible(), 1);
    test::release(list, {150, 190});
    EXPECT_EQ(tapped.count(), 0);
    EXPECT_EQ(list->selected(), -1);
    wait_still();
}

TEST_F(text_list_test, released_past_an_end_the_list_settles_back) {
    struct settle_case {
        const char* what;
        int rows;
        bool from_bottom;
        int dy;
        int pulled;
        int duration;
        int rests;
    };
    const settle_case cases[] = {
        {"pulled 30 below the top", 25, false, 40, 30, 200, 0},
        {"pushed 30 above the bottom", 25, true, -40, -480, 200, -450},
        {"all rows fit, pushed up", 3, false, -40, -30, 500, 0},
    };
    for (const auto& c : cases) {
        list->clear();
        fill(c.rows);
        if (c.from_bottom) list->scroll_to(c.rows - 1);
        drag_by({150, 150}, c.dy, true);
        EXPECT_EQ(list->offset(), c.pulled) << c.what;
        test::release(list, {150, 150 + c.dy});
        EXPECT_EQ(list->settle_duration(), c.duration) << c.what;
        QTRY_COMPARE_WITH_TIMEOUT(list->offset(), c.rests, deadline_ms);
        wait_still();
    }
}

TEST_F(text_list_test, momentum_carries_on_and_stops_at_the_end) {
    fill(25); // the last page at -450
    drag_by({150, 200}, -30);
    const int released = list->offset();
    EXPECT_EQ(released, -20);
    EXPECT_EQ(list->settle_duration(), 0); // momentum, not a settle
    wait_still();
    EXPECT_LT(list->offset(), released);
    EXPECT_GT(list->offset(), -450);

    // A fast flick near the end stops on the last page.
    list->page_up();
    list->page_up();
    list->page_down(); // -300
    drag_by({150, 250}, -60, false, 20);
    EXPECT_EQ(list->offset(), -350);
    wait_still();
    EXPECT_EQ(list->offset(), -450);
}

TEST_F(text_list_test, scroll_to_leaves_visible_rows_alone) {
    list->set_row_height(40); // 25 rows of 40: 1000 pixels, the last page at -700
    fill(25);
    struct scroll_case {
        int pages_down;
        int index;
        int offset;
    };
    const scroll_case cases[] = {
        {0, 5, 0},     // in view
        {0, 7, 0},     // its top in view, the rest below
        {0, 8, -320},  // below: to the top
        {0, 24, -700}, // no space left below the last row
        {1, 7, -300},  // partly visible at the top
        {1, 6, -240},  // above: to the top
        {1, 14, -300}, // in view
        {0, 25, 0},    // no such row
        {0, -1, 0},
    };
    for (const auto& c : cases) {
        list->page_up();
        list->page_up();
        list->page_up();
        for (int i = 0; i < c.pages_down; ++i)
            list->page_down();
        list->scroll_to(c.index);
        EXPECT_EQ(list->offset(), c.offset) << c.pages_down << " " << c.index;
    }
}

TEST_F(text_list_test, pages_stop_at_both_ends) {
    fill(25);
    const int downs[] = {-300, -450, -450};
    for (int want : downs) {
        list->page_down();
        EXPECT_EQ(list->offset(), want);
    }
    const int ups[] = {-150, 0, 0};
    for (int want : ups) {
        list->page_up();
        EXPECT_EQ(list->offset(), want);
    }
    list->clear();
    fill(3);
    list->page_down();
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(text_list_test, selected_row_and_separators) {
    fill(3);
    list->select(0);
    QImage img = test::rendered(list);
    const QColor selected = color565(text_list::selected_color);
    const QColor black(0, 0, 0);
    EXPECT_EQ(QColor(img.pixel(1, 0)), black); // row 0: one pixel lower at the top
    EXPECT_EQ(QColor(img.pixel(1, 1)), selected);
    EXPECT_EQ(QColor(img.pixel(1, 28)), selected);
    const QColor separator = QColor(img.pixel(1, 29)); // not covered by the selection
    EXPECT_NE(separator, black);
    EXPECT_NE(separator, selected);
    EXPECT_EQ(QColor(img.pixel(1, 59)), separator);
    EXPECT_EQ(QColor(img.pixel(1, 89)), black); // none under the last row

    list->select(1);
    img = test::rendered(list);
    EXPECT_EQ(QColor(img.pixel(1, 30)), selected); // other rows from their first pixel
    EXPECT_EQ(QColor(img.pixel(1, 58)), selected);
    EXPECT_EQ(QColor(img.pixel(1, 59)), separator);
}

} // namespace
} // namespace vk
