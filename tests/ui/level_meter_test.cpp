// The level meter's zones, range rules and painting, and the ballistics.
#include "ui/base/colors.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/meter_layer.h"
#include "widget_test_support.h"

namespace vk {
namespace {

class level_meter_test : public test::surface_test {
protected:
    level_meter* make(int w, int h) {
        auto* m = new level_meter(surface.get());
        m->setGeometry(10, 10, w, h);
        m->show();
        return m;
    }

    static QColor row_color(const QImage& img, int y) { return QColor(img.pixel(0, y)); }
};

TEST_F(level_meter_test, zones_by_size_and_range) {
    struct zone_case {
        int w, h, min, max;
        int red, yellow, green;
    };
    const zone_case cases[] = {
        {8, 120, 0, 120, 10, 40, 70},   {8, 240, 0, 120, 20, 80, 140}, {8, 100, 0, 100, 9, 33, 58},
        {8, 120, 100, 220, 10, 40, 70},                          // zones follow the range, not zero
        {8, 0, 0, 120, 0, 0, 0},                                 // no rows, no images
        {0, 120, 0, 120, 0, 0, 0},      {8, 1, 0, 120, 0, 0, 0}, // too small for the zones
    };
    for (const auto& c : cases) {
        level_meter* m = make(c.w, c.h);
        m->set_range(c.min, c.max);
        EXPECT_EQ(m->red_rows(), c.red) << c.h << " " << c.min;
        EXPECT_EQ(m->yellow_rows(), c.yellow) << c.h << " " << c.min;
        EXPECT_EQ(m->green_rows(), c.green) << c.h << " " << c.min;
        delete m;
    }
}

TEST_F(level_meter_test, rows_show_their_zone_colour_below_the_level) {
    level_meter* m = make(8, 120);
    m->set_value(60); // level at row 60: rows 0-59 dark, 60-119 lit
    QImage img = test::rendered(m);
    EXPECT_EQ(row_color(img, 59), color565(level_meter::unlit_color));
    EXPECT_EQ(row_color(img, 60), color565(level_meter::green_color));
    EXPECT_EQ(row_color(img, 119), color565(level_meter::green_color));

    m->set_value(115); // into the red zone: every lit row keeps its zone's colour
    img = test::rendered(m);
    EXPECT_EQ(row_color(img, 4), color565(level_meter::unlit_color));
    EXPECT_EQ(row_color(img, 5), color565(level_meter::red_color));
    EXPECT_EQ(row_color(img, 10), color565(level_meter::yellow_color));
    EXPECT_EQ(row_color(img, 50), color565(level_meter::green_color));
}

TEST_F(level_meter_test, values_are_clamped_to_the_range) {
    level_meter* m = make(8, 120);
    struct clamp_case {
        int value, stored, level_y;
    };
    const clamp_case cases[] = {{500, 120, 0}, {-7, 0, 120}, {30, 30, 90}};
    for (const auto& c : cases) {
        m->set_value(c.value);
        EXPECT_EQ(m->value(), c.stored);
        EXPECT_EQ(m->level_y(), c.level_y);
    }
    m->set_value(500);
    EXPECT_EQ(row_color(test::rendered(m), 0), color565(level_meter::red_color)); // full scale
    m->set_value(-7);
    EXPECT_EQ(row_color(test::rendered(m), 119), color565(level_meter::unlit_color)); // all dark
}

TEST_F(level_meter_test, a_range_needs_min_below_max) {
    level_meter* m = make(8, 120);
    m->set_value(90);
    for (auto [min, max] : {std::pair{5, 5}, std::pair{10, 0}}) {
        m->set_range(min, max);
        EXPECT_EQ(m->min(), 0);
        EXPECT_EQ(m->max(), 120);
        EXPECT_EQ(m->value(), 90);
    }
    m->set_range(0, 60); // the value is pulled into the new range
    EXPECT_EQ(m->value(), 60);
    EXPECT_EQ(m->green_rows(), 70); // zones follow a range set after sizing
}

TEST_F(level_meter_test, nothing_is_drawn_without_zones) {
    surface->setAutoFillBackground(true);
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    surface->setPalette(pal);
    level_meter* m = make(8, 1);
    m->set_value(120);
    EXPECT_EQ(QColor(surface->grab(m->geometry()).toImage().pixel(0, 0)), QColor(0x12, 0x34, 0x56));
}

// A layer draws its meters over their slots, which lie deeper in the page,
// follows them when the layout moves them, and paints nothing elsewhere.
TEST_F(level_meter_test, a_layer_draws_each_meter_over_its_slot) {
    auto* page = new QWidget(surface.get());
    page->setGeometry(0, 0, 200, 200);
    QPalette blue;
    blue.setColor(QPalette::Window, Qt::blue);
    page->setPalette(blue);
    page->setAutoFillBackground(true);
    auto* row = new QWidget(page);
    row->setGeometry(20, 30, 100, 150);
    auto* slot = new QWidget(row);
    slot->setGeometry(10, 5, 8, 120);
    auto* layer = new meter_layer(page);
    level_meter* m = layer->add_meter(slot);
    page->show();
    test::settle();
    m->set_value(60); // rows 0-59 dark, 60-119 lit
    for (QPoint at : {QPoint(30, 35), QPoint(40, 35)}) {
        const QImage img = test::rendered(page);
        EXPECT_EQ(QColor(img.pixel(at + QPoint(0, 59))), color565(level_meter::unlit_color));
        EXPECT_EQ(QColor(img.pixel(at + QPoint(0, 60))), color565(level_meter::green_color));
        EXPECT_EQ(QColor(img.pixel(at + QPoint(-1, 60))), QColor(Qt::blue));
        EXPECT_EQ(QColor(img.pixel(at + QPoint(8, 59))), QColor(Qt::blue));
        row->move(30, 30); // the slot moves with its row
        test::settle();
    }
}

TEST(meter_ballistics, rises_at_once_and_falls_five_per_refresh) {
    struct step_case {
        int step, current, shown;
    };
    const step_case cases[] = {{12, 0, 120}, {0, 120, 115}, {6, 100, 95}, {6, 40, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(meter_ballistics(c.step, c.current), c.shown);
    // A full-scale fall takes 24 refreshes.
    int v = 120, ticks = 0;
    while (v > 0) {
        v = meter_ballistics(0, v);
        ++ticks;
    }
    EXPECT_EQ(ticks, 24);
}

} // namespace
} // namespace vk
