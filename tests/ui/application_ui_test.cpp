// The application's set-up builds the UI on the surface window.
#include "app/application.h"
#include "platform/surface_window.h"
#include "ui/ui_root.h"
#include "ui_test_support.h"

namespace vk {
namespace {

TEST(application_ui, setup_shows_the_home_page_filling_the_surface) {
    surface_window window;
    window.show();
    application app;
    app.setup(window);
    test::settle();
    EXPECT_EQ(ui_current_page_id(), page_home);
    EXPECT_EQ(ui_root_switcher()->window(), &window);
    EXPECT_EQ(ui_root_switcher()->geometry(), QRect(0, 0, surface_width, surface_height));
    ui_show_page(page_setting, 0);
    EXPECT_EQ(ui_current_page_id(), page_setting);
}

} // namespace
} // namespace vk
