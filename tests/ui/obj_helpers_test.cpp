// Box, flex, tag and panel stack helpers on real widgets.
#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/panel_stack.h"
#include "ui_test_support.h"

namespace vk {
namespace {

using test::settle;

// Lays out real Qt widgets through the box, flex and panel stack helpers and compares the
// geometry, pixels and state that result. The flex cases build a 400 x 200 row on the test
// surface, add fixed-size children and call settle() before reading positions, because the
// expected geometry is that of the finished layout. The later fixture puts a panel stack on the
// same kind of surface and switches its pages. Expected numbers follow from the container size,
// the gap and the child sizes, so changing one of these in a helper shifts the results of several
// tests.
class obj_helpers_test : public test::surface_test {
protected:
    // A 400 x 200 container at the surface's origin.
    QWidget* make_row(flex_align main, flex_align cross, int gap) {
        auto* row = new QWidget(surface.get());
        box(row).size(400, 200).row(gap, main, cross);
        row->show();
        return row;
    }
    QWidget* make_child(QWidget* parent, int w, int h) {
        auto* child = new QWidget(parent);
        box(child).size(w, h).bg(0xF800);
        return child;
    }
};

TEST_F(obj_helpers_test, a_grow_width_takes_the_free_space_instead_of_a_size) {
    QWidget* row = make_row(flex_align::start, flex_align::start, 0);
    make_child(row, 100, 50);
    QWidget* wide = make_child(row, 120, 50);
    // make_child fixed the width at 120. Setting grow(1) must also lift that limit, or the widget
    // would stay at 120; the row then gives it 400 - 100 = 300 pixels.
    box(wide).width(grow(1)).height(50).pad(0).bg(0x0000, 0).radius(0).border(0);
    settle();
    EXPECT_EQ(obj_get_grow(wide), 1);
    EXPECT_EQ(wide->minimumWidth(), 0);
    EXPECT_EQ(wide->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(wide->geometry(), QRect(100, 0, 300, 50));
}

TEST_F(obj_helpers_test, sizes_follow_the_parent_or_the_content) {
    auto* parent = new QWidget(surface.get());
    box(parent).size(400, 200).pad(10);
    // Percentages count from the parent's content area: 400 - 2 * 10 = 380, half of which is 190,
    // and 200 - 2 * 10 = 180 in full.
    QWidget* half = make_child(parent, size_pct(50), size_pct(100));
    auto* label = new QLabel(QStringLiteral("content"), parent);
    box(label).size(content, content).pad(4).border(2, 0x8410);
    parent->show();
    settle();
    EXPECT_EQ(half->size(), QSize(190, 180)); // of the content area inside the padding
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->contentsMargins(), QMargins(6, 6, 6, 6)); // padding plus border

    // Resizing the parent after the first layout must work the percentages out again: 50% of 600
    // and 100% of 300, now without padding.
    box(parent).size(600, 300).pad(0).bg(0x0000, 0).radius(0).border(0);
    settle();
    EXPECT_EQ(half->size(), QSize(300, 300));
}

struct placement_case {
    flex_align main;
    int first_x;
    int second_x;
};

TEST_F(obj_helpers_test, main_placement_distributes_free_space) {
    // 400 wide, two 50-pixel children, gap 10: 290 pixels of free space.
    const placement_case cases[] = {
        {flex_align::start, 0, 60},          {flex_align::end, 290, 350},
        {flex_align::center, 145, 205},      {flex_align::space_between, 0, 350},
        {flex_align::space_evenly, 97, 253}, {flex_align::space_around, 72, 277},
    };
    // The gap is kept on top of the shared space. space_evenly makes three parts of 290 / 3 =
    // 96.7, so the second child is at 96.7 + 50 + 10 + 96.7 = 253.3. space_around puts 290 / 4 =
    // 72.5 at each end and twice that between: 72.5 + 50 + 10 + 145 = 277.5.
    for (const placement_case& c : cases) {
        QWidget* row = make_row(c.main, flex_align::start, 10);
        QWidget* a = make_child(row, 50, 50);
        QWidget* b = make_child(row, 50, 50);
        settle();
        SCOPED_TRACE(static_cast<int>(c.main));
        // One pixel of tolerance, since thirds and quarters of 290 are not whole numbers.
        EXPECT_NEAR(a->x(), c.first_x, 1);
        EXPECT_NEAR(b->x(), c.second_x, 1);
        delete row;
    }
}

TEST_F(obj_helpers_test, cross_placement_aligns_each_child) {
    const std::pair<flex_align, int> cases[] = {
        {flex_align::start, 0}, {flex_align::center, 75}, {flex_align::end, 150}};
    // A 50-pixel child in a row 200 high leaves 150 free: none above it for start, half for
    // center, the whole for end.
    for (const auto& [cross, y] : cases) {
        QWidget* row = make_row(flex_align::start, cross, 0);
        QWidget* child = make_child(row, 50, 50);
        settle();
        EXPECT_EQ(child->y(), y) << static_cast<int>(cross);
        delete row;
    }
}

TEST_F(obj_helpers_test, children_join_in_creation_order_unless_ignored) {
    QWidget* row = make_row(flex_align::start, flex_align::start, 0);
    auto* plain = new QWidget(row); // never styled: joins when shown
    plain->setFixedSize(30, 30);
    QWidget* styled = make_child(row, 50, 50);
    QWidget* floating = make_child(row, 20, 20);
    // Taken out of the layout before it is moved, so the position set by hand survives settle().
    obj_set_ignore_layout(floating);
    floating->move(300, 100);
    plain->show();
    floating->show();
    settle();
    EXPECT_EQ(plain->x(), 0);
    EXPECT_EQ(styled->x(), 30);
    EXPECT_EQ(floating->pos(), QPoint(300, 100));

    delete plain; // the others close up
    settle();
    EXPECT_EQ(styled->x(), 0);

    auto* late = new QLabel(QStringLiteral("late"), row); // shown and placed by the layout
    settle();
    EXPECT_TRUE(late->isVisible());
    // Right after the 50-pixel styled child: the floating one, though created earlier, takes up no
    // room.
    EXPECT_EQ(late->x(), 50);
}

TEST_F(obj_helpers_test, tag_reads_zero_until_set) {
    QWidget w;
    QObject o;
    EXPECT_EQ(obj_get_tag(&w), 0);
    EXPECT_EQ(obj_get_tag(&o), 0);
    obj_set_tag(&w, -7);
    // Tags work on a plain QObject too, not just on widgets.
    obj_set_tag(&o, 2618);
    EXPECT_EQ(obj_get_tag(&w), -7);
    EXPECT_EQ(obj_get_tag(&o), 2618);
}

TEST_F(obj_helpers_test, box_paints_background_and_border) {
    QWidget* painted = make_child(surface.get(), 40, 20);
    // Colours are 16-bit 5-6-5 values: 0x001F fills the five blue bits and reads back as full
    // blue, 0xFFE0 fills red and green and reads back as yellow.
    box(painted).size(40, 20).pad(0).bg(0x001F).radius(0).border(2, 0xFFE0);
    painted->show();
    const QImage image = painted->grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 0, 255));
    // x = 0 lies in the 2-pixel left border, while (20, 10) above is the middle of the background.
    EXPECT_EQ(image.pixelColor(0, 10), QColor(255, 255, 0));
}

class panel_stack_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        stack = panel_stack_create(surface.get());
        stack->setGeometry(0, 0, 300, 200);
        stack->show();
    }
    panel_stack* stack = nullptr;
};

TEST_F(panel_stack_test, children_fill_the_stack_and_show_one_at_a_time) {
    QWidget* pages[3];
    for (QWidget*& page : pages)
        page = new QWidget;
    obj_set_hidden(pages[2], true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel_stack_add(stack, pages[i]), i);
    settle();
    EXPECT_EQ(pages[0]->geometry(), stack->rect());
    EXPECT_FALSE(obj_has_hidden(pages[1])); // a later child keeps its own state
    EXPECT_TRUE(obj_has_hidden(pages[2]));
    EXPECT_EQ(panel_stack_visible_index(stack), 0);

    // Page 2 was hidden when it was added; showing it by index must clear that and hide the other
    // two.
    panel_stack_show_index(stack, 2);
    EXPECT_EQ(panel_stack_visible(stack), pages[2]);
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
}

TEST_F(panel_stack_test, index_out_of_range_changes_nothing) {
    for (int i = 0; i < 2; ++i)
        panel_stack_add(stack, new QWidget);
    // Starts from page 1, so that a wrong fall back to page 0 would be noticed.
    panel_stack_show_index(stack, 1);
    for (int index : {2, 99, -1}) {
        panel_stack_show_index(stack, index);
        EXPECT_EQ(panel_stack_visible_index(stack), 1) << index;
    }
    // Null is a valid request, unlike a bad index: it leaves no page visible, which reads as index
    // -1.
    panel_stack_show(stack, nullptr);
    EXPECT_EQ(panel_stack_visible(stack), nullptr);
    EXPECT_EQ(panel_stack_visible_index(stack), -1);
}

} // namespace
} // namespace vk
