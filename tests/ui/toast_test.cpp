// Toast timing on a fake clock, click blocking, the look of the engine's
// notices, and the busy overlay.
#include <QPushButton>

#include "ui/base/fonts.h"
#include "ui/base/toast.h"
#include "ui/shell/busy_overlay.h"
#include "ui/shell/notice_toast.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Checks the toast layer's timing, fonts, colours and click blocking, and how the busy overlay
// shares the surface with it. The toast fixture replaces the layer's clock with a plain variable,
// so a test shows a message, assigns a time and calls tick itself instead of waiting. Engine
// notices appear through the same layer and are checked the same way. The overlay test uses the
// bare surface fixture and leaves the clock alone.
class toast_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        layer = toast_layer_get();
        // The clock reads the member at each call, so assigning now moves the time; nothing
        // expires until a tick looks at it.
        layer->set_clock([this] { return now; });
    }
    toast_layer* layer = nullptr;
    uint32_t now = 0;
};

TEST_F(toast_test, zero_duration_is_gone_at_the_first_tick) {
    EXPECT_EQ(toast_show(QStringLiteral("saved"), 0x07E0, 0), layer);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->timer().isActive());
    EXPECT_EQ(layer->timer().interval(), toast_tick_ms);
    layer->tick();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->timer().isActive());
}

TEST_F(toast_test, second_message_replaces_the_first_and_restarts_the_time) {
    toast_show(QStringLiteral("first"), 0xF800, 1000);
    now = 900;
    toast_show(QStringLiteral("second"), 0xFFE0, 1000);
    EXPECT_EQ(layer->label()->text(), QStringLiteral("second"));
    EXPECT_EQ(layer->label()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // The first message would have ended at 1000. The second started at 900, so at 1899 it has run
    // 999 ms and still shows, and at 1900 it is due.
    for (uint32_t t : {1000u, 1899u}) {
        now = t;
        layer->tick();
        EXPECT_TRUE(layer->isVisible()) << t;
    }
    now = 1900;
    layer->tick();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(toast_test, elapsed_time_survives_the_tick_counter_wrapping) {
    // Elapsed time has to be an unsigned 32-bit difference: 0x000000F0 - 0xFFFFFF00 wraps to
    // 0x1F0, still below the 0x200 duration.
    now = 0xFFFFFF00u;
    toast_show(QStringLiteral("wrap"), 0x07E0, 0x200);
    now = 0x000000F0u; // 0x1F0 later
    layer->tick();
    EXPECT_TRUE(layer->isVisible());
    now = 0x00000100u; // 0x200 later
    layer->tick();
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(toast_test, every_call_uses_its_own_font) {
    const QFont big = font_24();
    toast_show(QStringLiteral("a"), 0x07E0, 1000, &big);
    EXPECT_EQ(layer->label()->font().pixelSize(), 24);
    // Without a font argument the label returns to 16 pixels; the 24 of the previous call must not
    // stick.
    toast_show(QStringLiteral("b"), 0x07E0, 1000);
    EXPECT_EQ(layer->label()->font().pixelSize(), 16);
    toast_hide();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->timer().isActive());
}

TEST_F(toast_test, modal_toast_blocks_clicks_and_plain_toast_lets_them_through) {
    auto* button = new QPushButton(QStringLiteral("under"), surface.get());
    button->setGeometry(20, 20, 120, 50); // away from the message
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // The modal toast replaces the plain one while that is still up, so the blocking has to be set
    // anew by each call. The time stays at 0, so neither expires.
    for (bool modal : {false, true}) {
        clicks = 0;
        toast_show(QStringLiteral("message"), 0x07E0, 5000, nullptr, modal);
        test::click(button);
        EXPECT_EQ(clicks, modal ? 0 : 1) << modal;
    }
}

// A notice shows for its time in the 20-pixel font, green for a success and
// red for a failure, and blocks clicks meanwhile.
TEST_F(toast_test, notices_block_clicks_in_the_colour_of_their_result) {
    auto* button = new QPushButton(QStringLiteral("under"), surface.get());
    button->setGeometry(20, 20, 120, 50);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    const std::pair<notice::severity, QColor> cases[] = {
        {notice::severity::success, QColor(0, 255, 0)},
        {notice::severity::failure, QColor(255, 0, 0)},
    };
    for (const auto& [level, color] : cases) {
        notice_show({level, "saved", 1500});
        EXPECT_EQ(layer->label()->text(), QStringLiteral("saved"));
        EXPECT_EQ(layer->label()->palette().color(QPalette::WindowText), color);
        EXPECT_EQ(layer->label()->font().pixelSize(), 20);
        test::click(button);
        EXPECT_EQ(clicks, 0);
        now = 1499;
        layer->tick();
        EXPECT_TRUE(layer->isVisible());
        now = 1500;
        layer->tick();
        EXPECT_FALSE(layer->isVisible());
        // The next notice must start at 0 again; started at 1500, it would be ticked at 1499,
        // before its own start.
        now = 0;
    }
}

using busy_overlay_test = test::surface_test;

TEST_F(busy_overlay_test, covers_the_surface_and_blocks_clicks_while_shown) {
    busy_overlay_create();
    // Qt stacks a new child above its siblings, so the button is made after the overlay on purpose
    // of the check: showing the overlay has to bring it in front.
    auto* button = new QPushButton(QStringLiteral("under"), surface.get());
    button->setGeometry(20, 20, 120, 50);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    EXPECT_FALSE(busy_overlay()->isVisible());

    busy_label()->setText(QStringLiteral("exporting"));
    busy_overlay_show();
    test::settle();
    EXPECT_EQ(busy_overlay()->geometry(), surface->rect());
    test::click(button);
    EXPECT_EQ(clicks, 0);
    toast_show(QStringLiteral("on top"), 0x07E0, 1000, nullptr, true); // before the overlay...
    busy_overlay_show();                                               // ...and kept in front of it
    // childAt returns the topmost visible child at the point, so getting the label proves that the
    // toast stayed above the overlay.
    EXPECT_EQ(surface->childAt(surface->rect().center()), toast_layer_get()->label());
    // The toast is modal and would block the last click too, so it goes first.
    toast_hide();

    // One hide ends both shows above: they are not counted.
    busy_overlay_hide();
    test::click(button);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vk
