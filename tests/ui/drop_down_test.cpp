// The drop-down: a click opens its list in front of the surface, a click on
// an option selects and reports it (the selected one too), a press outside
// closes the list without a choice, and the list opens above the box when
// there is no room below. Sized to its content the box fits its longest
// choice, also one of the other language, and the list hides what lies
// behind it.
#include <QSignalSpy>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/widgets/drop_down.h"
#include "ui_test_support.h"

namespace vk {
namespace {

class drop_down_test : public test::surface_test {
protected:
    drop_down* make(QPoint at) {
        auto* d = new drop_down(surface.get());
        d->set_options({"U-disk", "Record", "Bluetooth", "Optical"});
        d->setGeometry(QRect(at, QSize(200, 50)));
        d->show();
        test::settle();
        return d;
    }
    void click_option(drop_down* d, int index) {
        test::click_at(surface.get(), d->list()->option_rect(index).center());
        test::settle();
    }
};

TEST_F(drop_down_test, an_option_clicked_is_selected_and_reported_even_when_selected_already) {
    drop_down* d = make({100, 100});
    QSignalSpy chosen(d, &drop_down::chosen);
    test::click(d);
    ASSERT_TRUE(d->is_open());
    EXPECT_TRUE(d->list()->isVisible());
    EXPECT_GE(d->list()->box_rect().top(), d->geometry().bottom());
    click_option(d, 2);
    EXPECT_FALSE(d->is_open());
    EXPECT_EQ(d->selected(), 2);
    EXPECT_EQ(d->selected_text(), "Bluetooth");
    test::click(d);
    click_option(d, 2);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 2);

    // New options keep a selection that still exists, else the first.
    d->set_options({"a", "b", "c"});
    EXPECT_EQ(d->selected(), 2);
    d->set_options({"a"});
    EXPECT_EQ(d->selected(), 0);
}

TEST_F(drop_down_test, a_press_outside_closes_without_a_choice_and_the_list_fits_the_surface) {
    drop_down* d = make({100, 700});
    QSignalSpy chosen(d, &drop_down::chosen);
    test::click(d);
    ASSERT_TRUE(d->is_open());
    EXPECT_LE(d->list()->box_rect().bottom(), d->geometry().top());
    EXPECT_TRUE(surface->rect().contains(d->list()->box_rect()));
    test::click_at(surface.get(), {1000, 100});
    test::settle();
    EXPECT_FALSE(d->is_open());
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(d->selected(), 0);
}

TEST_F(drop_down_test, sized_to_its_content_the_box_shows_every_choice_whole) {
    auto* d = new drop_down(surface.get());
    d->set_options({"AUX1", "MAIN"});
    d->set_fit_texts({QStringLiteral("辅助输出6"), QStringLiteral("主输出")});
    box(d).size(content, content).pad(4);
    d->show();
    test::settle();
    for (const QString& text : QStringList{"AUX1", "MAIN", "辅助输出6", "主输出"})
        EXPECT_TRUE(d->shows_whole(text)) << text.toStdString();
    EXPECT_FALSE(d->shows_whole(QStringLiteral("辅助输出6 and then some more")));

    // A minimum width holds for short choices.
    d->set_min_width(300);
    EXPECT_EQ(d->sizeHint().width(), 300);
}

// Over a white page, the rows of a dark list keep the list's own colour.
TEST_F(drop_down_test, the_open_list_is_opaque) {
    auto* page = new QWidget(surface.get());
    page->setGeometry(surface->rect());
    box(page).bg(0xFFFF);
    page->show();
    drop_down* d = make({100, 100});
    d->set_list_style(0x0000, 0xFFFF, 0x001F, d->font());
    test::click(d);
    ASSERT_TRUE(d->is_open());
    const QImage shot = surface->grab().toImage();
    const QRect row = d->list()->option_rect(1);
    const QPoint blank(row.right() - 4, row.center().y()); // right of the short text
    EXPECT_EQ(shot.pixelColor(blank), color565(0x0000));
}

} // namespace
} // namespace vk
