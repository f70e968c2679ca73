// The overlays the engine's events open and close: the identity message and
// the loading overlay.
#include <QPushButton>

#include "model/translation.h"
#include "ui/base/fonts.h"
#include "ui/base/toast.h"
#include "ui/shell/identity_message.h"
#include "ui/shell/loading_overlay.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Shows the identity message, the loading overlay and the time-out toast on a test surface and
// checks that they cover it and keep clicks from what lies below. A plain button near the bottom
// edge serves as the probe: its click count stays 0 while something blocks and rises once the way
// is free. The surface must exist before the button, which is its child and is deleted with it.
// Overlay and toast are closed before the surface is torn down, so neither outlasts a test.
class overlays_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        tr_init(language_pack);
        tr_set_locale("en");
        button = new QPushButton(QStringLiteral("under"), surface.get());
        button->setGeometry(20, 700, 120, 50);
        button->show();
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
    void TearDown() override {
        loading_overlay_close();
        toast_hide();
        surface_test::TearDown();
    }

    // The widget a click at `pos` of the surface would reach.
    QWidget* top_at(QPoint pos) const { return surface->childAt(pos); }

    QPushButton* button = nullptr;
    int clicks = 0;
};

TEST_F(overlays_test, identity_message_covers_everything_and_blocks_clicks) {
    identity_message_show("Connection problem.\nClear the cache.");
    QWidget* cover = identity_message();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->geometry(), surface->rect());
    QLabel* label = identity_message_label();
    EXPECT_EQ(label->text(), "Connection problem.\nClear the cache.");
    EXPECT_EQ(label->font().pixelSize(), 24);
    EXPECT_EQ(label->geometry().center(), cover->rect().center());
    test::click(button);
    EXPECT_EQ(clicks, 0);
    // A message shown later stays behind the cover.
    toast_show(QStringLiteral("later"), 0xF800, 2000, nullptr, true);
    // Qt keeps sibling widgets in stacking order with the topmost last, so the cover must still be
    // the last child after the toast was shown.
    EXPECT_EQ(surface->children().back(), cover);
    // childAt gives the innermost widget, which may be the label inside the cover or the cover
    // itself.
    EXPECT_TRUE(cover->isAncestorOf(top_at({640, 400})) || top_at({640, 400}) == cover);
}

TEST_F(overlays_test, loading_overlay_shows_once_and_closes_on_read_complete) {
    loading_overlay_show();
    QWidget* cover = loading_overlay();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->geometry(), surface->rect());
    EXPECT_EQ(cover->findChild<QLabel*>()->text(), "Loading...");
    ASSERT_NE(loading_overlay_timer(), nullptr);
    EXPECT_TRUE(loading_overlay_timer()->isActive());
    EXPECT_EQ(loading_overlay_timer()->interval(), loading_timeout_ms);
    test::click(button);
    EXPECT_EQ(clicks, 0);
    loading_overlay_show(); // a new connection: the same overlay, the time restarted
    EXPECT_EQ(loading_overlay(), cover);
    loading_overlay_close();
    // From here on `cover` must not be used; the accessors return null for both the overlay and
    // its timer.
    EXPECT_EQ(loading_overlay(), nullptr);
    EXPECT_EQ(loading_overlay_timer(), nullptr);
    // The same click now counts, which shows that the 0 above was due to the overlay and not to a
    // click that missed.
    test::click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(overlays_test, loading_time_out_closes_with_a_blocking_failure_message) {
    loading_overlay_show();
    // Called directly in place of waiting loading_timeout_ms for the timer.
    loading_overlay_expire();
    EXPECT_EQ(loading_overlay(), nullptr);
    toast_layer* toast = toast_layer_get();
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->label()->text(), "Load fail!");
    EXPECT_EQ(toast->label()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(toast->label()->font().pixelSize(), 32);
    // The overlay is gone, yet the click still must not arrive: the failure toast blocks in its
    // place.
    test::click(button);
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace vk
