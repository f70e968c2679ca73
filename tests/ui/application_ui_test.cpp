// The application's set-up builds the UI on the surface window: the root
// column with or without the navigation bar, the device list in front, and
// the engine's messages reaching the screen.
#include "app/application.h"
#include "model/translation.h"
#include "platform/surface_window.h"
#include "ui/base/toast.h"
#include "ui/kit/navigation.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/identity_message.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Runs the application's own set-up on a real surface window and then reads the result through the
// UI's global accessors. A test calls setup() once, choosing the navigation bar, and from there
// either checks the layout or feeds the engine by hand and looks for the effect on screen. The
// language comes first, since the widgets are built during set-up. TearDown deletes the device
// list while window and app still exist, because fixture members are destroyed only after it.
class application_ui : public ::testing::Test {
protected:
    void SetUp() override {
        tr_init(language_pack);
        tr_set_locale("en");
        window.show();
    }
    void TearDown() override { delete device_list_get(); }

    void setup(bool nav_bar) {
        // The flag has to be in place before app.setup(), where the bar is either built or left
        // out.
        app.state().nav_bar_enabled = nav_bar;
        app.setup(window);
        test::settle();
    }

    surface_window window;
    application app;
};

TEST_F(application_ui, setup_shows_the_home_page_under_the_bar_and_the_device_list) {
    setup(true);
    EXPECT_EQ(ui_current_page_id(), page_home);
    EXPECT_EQ(ui_root_switcher()->window(), &window);
    ASSERT_NE(nav_bar_get(), nullptr);
    EXPECT_EQ(nav_bar_get()->geometry(), QRect(0, 0, surface_width, nav_bar_height));
    EXPECT_EQ(ui_root_switcher()->geometry(),
              QRect(0, nav_bar_height, surface_width, surface_height - nav_bar_height));
    ASSERT_TRUE(device_list_shown());
    // The list covers the bar too, yet the page beneath it can still be switched.
    EXPECT_EQ(device_list_get()->geometry(), QRect(0, 0, surface_width, surface_height));
    ui_show_page(page_setting, 0);
    EXPECT_EQ(ui_current_page_id(), page_setting);
}

TEST_F(application_ui, without_the_bar_the_switcher_fills_the_surface) {
    setup(false);
    EXPECT_EQ(nav_bar_get(), nullptr);
    EXPECT_EQ(ui_root_switcher()->geometry(), QRect(0, 0, surface_width, surface_height));
}

TEST_F(application_ui, engine_events_reach_the_bar_and_the_overlays) {
    setup(true);
    engine_events& events = app.engine().events();
    // The full level of output 8 shows as nav_bar_max on the bar at 2, 10.
    events.fader_level(3, 8, 10.0); // output 8 at +10 dB
    EXPECT_EQ(dynamic_cast<nav_bar*>(nav_bar_get())->level_bar(2, 10)->value(), nav_bar_max);
    loading_overlay_show();
    events.read_finished();
    EXPECT_EQ(loading_overlay(), nullptr);
    events.identity_refused("Connection problem.");
    ASSERT_NE(identity_message(), nullptr);
    EXPECT_TRUE(identity_message()->isVisible());
    EXPECT_EQ(identity_message_label()->text(), "Connection problem.");
}

TEST_F(application_ui, key_value_results_show_their_messages) {
    setup(true);
    // The request goes out first, then a refusal with the same CMD is handed in directly.
    app.engine().admin().send_kv_text({{"CMD", "CHGPWD"}, {"PWD", "a"}, {"NEWPWD", "b"}});
    app.engine().admin().on_kv_result("CMD=CHGPWD\nRESULT=ERR\n");
    toast_layer* toast = toast_layer_get();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->label()->text(), "change password fail!");
    EXPECT_EQ(toast->label()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    toast_hide();
}

} // namespace
} // namespace vk
