// Value cells and band tabs: texts cut on character boundaries, the checked
// look, the value and line areas, and line selection by a real press.
#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/radio_group.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/value_cell.h"
#include "widget_test_support.h"

namespace vk {
namespace {

// Whether any pixel of `area` has exactly `color`.
bool shows(const QImage& img, const QRect& area, uint16_t color) {
    // The 16-bit colour is widened to the opaque 32-bit form that pixel() returns. Only unblended
    // pixels match, so soft glyph edges do not count.
    const QRgb want = color565(color).rgb();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) == want) return true;
    return false;
}

// `text` goes into the setter whole; `kept` is what the getter must give back after the cut.
struct cut_case {
    std::string text;
    std::string kept;
};

TEST(value_cell_texts, titles_and_values_keep_23_bytes_on_character_boundaries) {
    // The Chinese characters take 3 bytes each in UTF-8, so a cut may stop short of the limit: 7 x
    // 3 = 21 and 3 + 6 x 3 = 21, since one more character would reach 24.
    const cut_case cases[] = {
        {"Frequency of band four!", "Frequency of band four!"}, // exactly 23
        {"a title of thirty bytes, long!", "a title of thirty bytes"},
        {"高通滤波器频率设置值", "高通滤波器频率"}, // 30 bytes: 7 whole characters
        {"abc高通滤波器频率", "abc高通滤波器频"},   // 23 bytes would split the 7th
        {"", ""},
    };
    value_cell cell;
    for (const auto& c : cases) {
        cell.set_title(c.text);
        cell.set_value(c.text);
        EXPECT_EQ(cell.title(), c.kept) << c.text;
        EXPECT_EQ(cell.value(), c.kept) << c.text;
    }
}

TEST(band_tab_texts, titles_and_lines_keep_15_bytes_on_character_boundaries) {
    // Five 3-byte characters fill the 15 bytes exactly, while 2 + 4 x 3 = 14 leaves a byte unused
    // because the next character would reach 17.
    const cut_case cases[] = {
        {"20 bytes of a line..", "20 bytes of a l"},
        {"巴特沃斯巴特", "巴特沃斯巴"}, // 18 bytes: 5 whole characters
        {"ab巴特沃斯巴", "ab巴特沃斯"}, // 15 bytes would split the 5th
        {"林克-瑞尔", "林克-瑞尔"},     // 13 bytes
    };
    band_tab tab;
    for (const auto& c : cases) {
        tab.set_title(c.text);
        EXPECT_EQ(tab.title(), c.kept) << c.text;
        for (int i = 0; i < band_tab::line_count; ++i) {
            tab.set_line(i, c.text);
            EXPECT_EQ(tab.line(i), c.kept) << c.text;
        }
    }
    // An index without a line is accepted and dropped; reading it back must not return the text.
    tab.set_line(3, "ignored");
    tab.set_line(-1, "ignored");
    EXPECT_EQ(tab.line(3), "");
}

// Puts one value cell and one band tab side by side on the fresh surface. The tests repeat these
// positions and sizes as plain numbers, so a change to the geometry here must be made there too.
class tile_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        // The surface owns both tiles and deletes them when the base class resets it in TearDown,
        // so plain pointers are enough.
        cell = new value_cell(surface.get());
        cell->setGeometry(40, 40, 160, 100);
        cell->set_title("Freq");
        cell->set_value("20.0kHz");
        tab = new band_tab(surface.get());
        tab->setGeometry(300, 40, 140, 200);
        tab->set_title("1");
        tab->set_line(0, "1.00kHz");
        tab->set_line(1, "-12.0dB");
        tab->set_line(2, "Q 0.60");
        // Qt keeps a child hidden when it is added to a parent already on screen, so each tile
        // needs its own show().
        cell->show();
        tab->show();
        test::settle();
    }

    value_cell* cell = nullptr;
    band_tab* tab = nullptr;
};

TEST_F(tile_test, tags_tell_cells_and_tabs_apart) {
    EXPECT_EQ(obj_get_tag(cell), 100);
    EXPECT_EQ(obj_get_tag(tab), 101);
}

TEST_F(tile_test, a_checked_cell_shows_value_and_border_in_the_accent) {
    struct look_case {
        bool checked;
        uint16_t border;
        uint16_t title_row;
        uint16_t value_text;
    };
    const look_case cases[] = {
        {false, 0x52CB, 0x52CB, 0xFFFF},
        {true, 0xFA08, 0xA965, 0xFA08},
    };
    for (const auto& c : cases) {
        cell->setChecked(c.checked);
        // The image starts at the cell's own top left, so row 0 and the last row are its border
        // and (4, 4) lies in the title row.
        const QImage img = test::rendered(cell);
        const QRect value = cell->value_rect();
        EXPECT_EQ(QColor(img.pixel(cell->width() / 2, 0)), color565(c.border)) << c.checked;
        EXPECT_EQ(QColor(img.pixel(cell->width() / 2, cell->height() - 1)), color565(c.border));
        EXPECT_EQ(QColor(img.pixel(4, 4)), color565(c.title_row)) << c.checked;
        EXPECT_EQ(QColor(img.pixel(value.left() + 1, value.bottom() - 1)), color565(0x39E8));
        EXPECT_TRUE(shows(img, value, c.value_text)) << c.checked;
        // The other state's text colour must be gone from the value area, not merely joined by the
        // new one.
        EXPECT_FALSE(shows(img, value, c.checked ? 0xFFFF : 0xFA08)) << c.checked;
    }
}

TEST_F(tile_test, the_value_area_lies_under_the_title_row_in_window_coordinates) {
    const QRect area = cell->value_area();
    // The title row is at least 32 pixels and grows with a taller font. At 32 the area below is x
    // 42, y 74, 156 wide and 64 high.
    const int title = std::max(32, QFontMetrics(cell->font()).height());
    EXPECT_EQ(area, QRect(40 + 2, 40 + 2 + title, 160 - 4, 100 - 4 - title));
    // The badge sits 4 pixels in from the area's top right.
    cell->set_badge(true);
    const QImage img = test::rendered(cell);
    const QRect badge = cell->badge_rect();
    // Unlike value_area(), this is in the cell's own coordinates: with a 32 pixel title row the
    // badge starts at (136, 38).
    EXPECT_EQ(badge, QRect(160 - 2 - 4 - 18, 2 + title + 4, 18, 18));
    EXPECT_EQ(QColor(img.pixel(badge.left() + 2, badge.top() + 2)), color565(0xF206));
}

TEST_F(tile_test, a_click_toggles_the_cell_and_a_radio_group_keeps_one_checked) {
    value_cell* other = new value_cell(surface.get());
    // Starts at y 160, below the first cell's last row at 139, so a click cannot land on the wrong
    // one.
    other->setGeometry(40, 160, 160, 100);
    other->show();
    test::settle();
    radio_group group({cell, other});
    test::click(cell);
    EXPECT_TRUE(cell->isChecked());
    test::click(other);
    EXPECT_FALSE(cell->isChecked());
    EXPECT_TRUE(other->isChecked());
    test::click(other); // a second click keeps it checked
    EXPECT_TRUE(other->isChecked());
}

TEST_F(tile_test, a_new_tab_has_no_line_until_one_is_touched_or_selected) {
    EXPECT_EQ(tab->selected_line(), -1);
    struct select_case {
        int index;
        int selected;
    };
    // The index is clamped to the range -1 to 2, where -1 means no line: 7 and 3 give 2, and -5
    // gives -1. This differs from set_line, which drops such an index.
    const select_case cases[] = {{1, 1}, {7, 2}, {-5, -1}, {0, 0}, {3, 2}, {-1, -1}};
    for (const auto& c : cases) {
        tab->select_line(c.index);
        EXPECT_EQ(tab->selected_line(), c.selected) << c.index;
    }
}

TEST_F(tile_test, a_press_selects_the_line_before_the_click_is_seen) {
    // -2 is neither a line nor the -1 of no selection, so it stands for a click that has not come.
    int line_at_click = -2;
    QObject::connect(tab, &QAbstractButton::clicked, [&] { line_at_click = tab->selected_line(); });
    struct press_case {
        const char* what;
        QPoint at;
        int selected;
    };
    const press_case cases[] = {
        {"line 1", tab->line_rect(1).center(), 1},
        {"the title keeps line 1", tab->title_rect().center(), 1},
        {"line 2's last row", tab->line_rect(2).bottomLeft(), 2},
        {"line 0's first row", tab->line_rect(0).topRight(), 0},
        {"the separator below line 0 keeps it",
         QPoint(tab->width() / 2, tab->line_rect(0).bottom() + 1), 0},
    };
    for (const auto& c : cases) {
        line_at_click = -2;
        test::press(tab, c.at);
        // Checked between press and release, because the button emits clicked only on release; the
        // selection must already stand by then.
        EXPECT_EQ(tab->selected_line(), c.selected) << c.what;
        test::release(tab, c.at);
        EXPECT_EQ(line_at_click, c.selected) << c.what;
    }
}

TEST_F(tile_test, line_areas_split_the_value_area_in_three) {
    const int b = band_tab::border_width;
    const QRect l0 = tab->line_rect(0), l1 = tab->line_rect(1), l2 = tab->line_rect(2);
    EXPECT_EQ(l0.height(), l1.height());
    // QRect::bottom() is the last row inside, so + 1 is the first row after the line and `b` more
    // rows are the separator.
    EXPECT_EQ(l1.top(), l0.bottom() + 1 + b);
    EXPECT_EQ(l2.top(), l1.bottom() + 1 + b);
    EXPECT_EQ(l2.bottom(), tab->height() - 1 - b);
    // The first two lines are equal and the last one reaches the border, so rows left over by the
    // division go to the last line.
    EXPECT_GE(l2.height(), l0.height());
    EXPECT_EQ(tab->line_area(1), l1.translated(300, 40));
    // An index without a line gives the whole tab, in window coordinates.
    EXPECT_EQ(tab->line_area(5), QRect(300, 40, 140, 200));
    EXPECT_EQ(tab->line_area(-1), QRect(300, 40, 140, 200));
}

TEST_F(tile_test, the_selected_line_stands_out_when_the_tab_is_checked) {
    tab->select_line(1);
    const QPoint inside = tab->line_rect(1).topLeft() + QPoint(2, 1);
    struct look_case {
        bool checked;
        uint16_t border;
        uint16_t selected;
    };
    // The chosen line has the plain fill while the tab is unchecked and takes the accent of the
    // border once it is checked.
    const look_case cases[] = {{false, 0x52CB, 0x39E8}, {true, 0xFA08, 0xFA08}};
    for (const auto& c : cases) {
        tab->setChecked(c.checked);
        const QImage img = test::rendered(tab);
        EXPECT_EQ(QColor(img.pixel(tab->width() / 2, 0)), color565(c.border)) << c.checked;
        EXPECT_EQ(QColor(img.pixel(inside)), color565(c.selected)) << c.checked;
        EXPECT_EQ(QColor(img.pixel(tab->line_rect(0).topLeft() + QPoint(2, 1))), color565(0x39E8));
    }
}

} // namespace
} // namespace vk
