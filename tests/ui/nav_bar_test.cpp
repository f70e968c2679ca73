// The navigation bar: captions, tab actions with real clicks, the mini bars
// fed from fader levels, the link icon, and the root column without a bar.
#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "model/step_tables.h"
#include "model/translation.h"
#include "ui/base/ui_surface.h"
#include "ui/kit/page_view.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/nav_bar.h"
#include "ui/shell/ui_root.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// A page that remembers the argument of its last update.
class arg_page : public page_view {
public:
    // Keeps a reference to the caller's variable, which therefore has to outlive the page.
    arg_page(QWidget* slot, int& last_arg) : page_view(slot), last_arg_(last_arg) {}
    void update(int argument) override { last_arg_ = argument; }

private:
    int& last_arg_;
};

// SetUp() registers the pages and builds a root with a bar. The tests then drive the bar by clicks
// or through the nav_bar functions, and read the outcome from the current page id, last_arg and
// the bars' values.
class nav_bar_test : public test::surface_test {
protected:
    // The base class goes first because build() needs its surface. The locale is set before the
    // bar is built, so the captions start in English.
    void SetUp() override {
        surface_test::SetUp();
        tr_init(language_pack);
        tr_set_locale("en");
        // All four ids share one factory and one last_arg, so last_arg alone does not tell which
        // page was updated; the tests read ui_current_page_id() for that.
        for (int id : {page_home, page_home_layer, page_player, page_setting})
            registry.add(id, "page",
                         [this](QWidget* slot) { return new arg_page(slot, last_arg); });
        build(true);
    }
    // Undoes what a test may leave behind: a layer memory callback that refers to a local variable
    // of the test, an open device list, and the Chinese locale in which the caption test ends. The
    // base class comes last.
    void TearDown() override {
        nav_bar_set_layer_memory(nullptr);
        if (device_list_page* page = device_list_get()) delete page;
        tr_set_locale("en");
        surface_test::TearDown();
    }

    // May be called again within a test. The old root is deleted before the new one is created; on
    // the first call root is null and the delete does nothing.
    void build(bool with_bar) {
        delete root;
        root = ui_root_create(surface.get(), with_bar, nav_bar_create, registry);
        root->setGeometry(surface->rect());
        test::settle();
        // Without a bar nav_bar_get() gives null and the cast keeps it null, so no pointer to the
        // deleted bar remains.
        bar = dynamic_cast<nav_bar*>(nav_bar_get());
    }

    // Every mini bar's value, as (layer, bar) -> value.
    std::vector<int> bar_values() const {
        // The bars of layer 0 come first, so a bar is found at layer * nav_layer_bars + bar.
        std::vector<int> out;
        for (int layer = 0; layer < nav_layers; ++layer)
            for (int i = 0; i < nav_layer_bars; ++i)
                out.push_back(bar->level_bar(layer, i)->value());
        return out;
    }

    page_registry registry;
    QWidget* root = nullptr;
    nav_bar* bar = nullptr;
    // No tab passes -1, so this value means that no page has been updated yet.
    int last_arg = -1;
};

TEST_F(nav_bar_test, sits_at_the_top_64_pixels_high_with_captions_in_the_language) {
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 1280, nav_bar_height));
    EXPECT_EQ(ui_root_switcher()->geometry(), QRect(0, nav_bar_height, 1280, 800 - nav_bar_height));
    EXPECT_EQ(bar->tab(nav_tab_home)->width(), 112);
    EXPECT_EQ(bar->tab(nav_tab_layer2)->width(), 120);
    EXPECT_GT(bar->link_icon()->mapTo(surface.get(), QPoint(0, 0)).x(), 1200);
    // Captions stand in the order of the tab numbers, since the loop below uses the tab as the
    // index.
    const std::vector<std::pair<const char*, std::vector<const char*>>> languages = {
        {"en", {"HOME", "LAYER1", "LAYER2", "LAYER3", "MEDIA", "SYSTEM"}},
        {"zh-cn", {"主页", "分层1", "分层2", "分层3", "多媒体", "系统设置"}},
    };
    for (const auto& [locale, captions] : languages) {
        tr_set_locale(locale);
        nav_bar_retranslate();
        for (int tab = 0; tab < nav_tab_count; ++tab)
            EXPECT_EQ(bar->caption(tab)->text().toStdString(), captions[tab]) << locale;
    }
}

struct tab_case {
    int tab;
    int page;
    // Layer tabs share one page and differ only in this zero-based layer, so LAYER3 passes 2.
    int argument;
    int remembered_layer; // -1: the layer memory is not told
};

class nav_tab_click_test : public nav_bar_test, public ::testing::WithParamInterface<tab_case> {};

TEST_P(nav_tab_click_test, click_checks_the_tab_and_shows_its_page) {
    const tab_case& c = GetParam();
    // Stays -1 if the callback is not called, which is what the tabs other than the layers expect.
    int remembered = -1;
    nav_bar_set_layer_memory([&remembered](int layer) { remembered = layer; });
    EXPECT_EQ(bar->checked_tab(), nullptr); // none at start
    test::click(bar->caption(c.tab));       // a click on the caption is a click on the tab
    EXPECT_EQ(bar->checked_tab(), bar->tab(c.tab));
    EXPECT_EQ(ui_current_page_id(), c.page);
    EXPECT_EQ(last_arg, c.argument);
    EXPECT_EQ(remembered, c.remembered_layer);
}

INSTANTIATE_TEST_SUITE_P(tabs, nav_tab_click_test,
                         ::testing::Values(tab_case{nav_tab_home, page_home, 0, -1},
                                           tab_case{nav_tab_layer1, page_home_layer, 0, 0},
                                           tab_case{nav_tab_layer2, page_home_layer, 1, 1},
                                           tab_case{nav_tab_layer3, page_home_layer, 2, 2},
                                           tab_case{nav_tab_media, page_player, 0, -1},
                                           tab_case{nav_tab_settings, page_setting, 0, -1}));

TEST_F(nav_bar_test, page_changes_made_elsewhere_leave_the_checked_tab) {
    test::click(bar->tab(nav_tab_media));
    ui_show_page(page_home, 0);
    EXPECT_EQ(bar->checked_tab(), bar->tab(nav_tab_media));
}

TEST_F(nav_bar_test, link_icon_opens_layer_one_and_the_device_list_keeping_the_tab) {
    // Starts on layer 3, where the argument is 2, so the 0 checked below must come from the click
    // on the icon.
    test::click(bar->tab(nav_tab_layer3));
    ASSERT_FALSE(device_list_shown());
    test::click(bar->link_icon());
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
    EXPECT_EQ(last_arg, 0);
    EXPECT_TRUE(device_list_shown());
    EXPECT_EQ(bar->checked_tab(), bar->tab(nav_tab_layer3));
}

TEST_F(nav_bar_test, right_click_on_the_link_icon_opens_the_details_not_the_device_list) {
    int opened = 0;
    bar->set_on_link_details([&] { ++opened; });
    QWidget* icon = bar->link_icon();
    // The click goes to the window at the icon's place, so it takes the same way through the
    // widgets as a real one.
    QTest::mouseClick(surface->windowHandle(), Qt::RightButton, {},
                      icon->mapTo(surface.get(), icon->rect().center()));
    test::settle();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(device_list_shown());
}

TEST_F(nav_bar_test, link_icon_follows_the_link_state) {
    EXPECT_EQ(bar->link_icon()->source(), "res/common/img_offline.png");
    EXPECT_EQ(bar->link_icon()->recolor(), 0xF800);
    nav_bar_set_online(bar, true);
    EXPECT_EQ(bar->link_icon()->source(), "res/common/img_online.png");
    EXPECT_EQ(bar->link_icon()->recolor(), 0x07E0);
    // Going back to offline shows that the colour is set on each change and not just the first
    // time.
    nav_bar_set_online(bar, false);
    EXPECT_EQ(bar->link_icon()->recolor(), 0xF800);
}

struct strip_case {
    // Takes the values of the enum below; 5 stands for a class without bars.
    int cls;
    int index;
    int layer; // -1: no bar
    int bar;
};

class nav_fader_test : public nav_bar_test, public ::testing::WithParamInterface<strip_case> {};

TEST_P(nav_fader_test, a_fader_level_moves_only_its_strips_bar) {
    const strip_case& c = GetParam();
    std::vector<int> expected(nav_layers * nav_layer_bars, 0);
    // Input 20, for example, is expected at 1 * nav_layer_bars + 9. The check for -1 has to come
    // before the cast, which would turn a negative index into a huge one.
    if (c.layer >= 0) expected[static_cast<size_t>(c.layer * nav_layer_bars + c.bar)] = 60;
    // Passes the dB value of table entry 60, so the bar must come back to position 60 while all
    // others stay at 0.
    nav_bar_fader_changed(bar, c.cls, c.index, fader_table().entries[60]);
    EXPECT_EQ(bar_values(), expected);
}

enum { input = 1, effect = 2, output = 3, group = 4 };

// Covers the edges of the mapping: input 11 opens layer 1, inputs 21 and 22 have no bar, and input
// 24 takes the one after input 20. On layer 2 come groups, effects, then outputs, where 6 and 7
// are left out and 8 follows 5.
INSTANTIATE_TEST_SUITE_P(strips, nav_fader_test,
                         ::testing::Values(strip_case{input, 0, 0, 0}, strip_case{input, 10, 0, 10},
                                           strip_case{input, 11, 1, 0}, strip_case{input, 20, 1, 9},
                                           strip_case{input, 21, -1, 0},
                                           strip_case{input, 22, -1, 0},
                                           strip_case{input, 24, 1, 10}, strip_case{group, 0, 2, 0},
                                           strip_case{group, 1, 2, 1}, strip_case{effect, 0, 2, 2},
                                           strip_case{effect, 1, 2, 3}, strip_case{output, 0, 2, 4},
                                           strip_case{output, 5, 2, 9},
                                           strip_case{output, 6, -1, 0},
                                           strip_case{output, 7, -1, 0},
                                           strip_case{output, 8, 2, 10}, strip_case{5, 0, -1, 0}));

// Values at both ends of the scale and beyond them must give the same position: -200 dB ends where
// -120 dB does, and 30 dB where 10 dB does.
TEST_F(nav_bar_test, levels_beyond_the_fader_scale_clamp_to_the_bar_ends) {
    const struct {
        double db;
        int value;
    } cases[] = {{-200.0, 0}, {-120.0, 0}, {10.0, nav_bar_max}, {30.0, nav_bar_max}};
    for (const auto& c : cases) {
        nav_bar_fader_changed(bar, input, 3, c.db);
        EXPECT_EQ(bar->level_bar(0, 3)->value(), c.value) << c.db;
    }
    nav_bar_fader_changed(bar, input, 3, 0.0);
    // Looks the position up in the table instead of naming the index of 0 dB, so the check holds
    // if the table's steps change.
    EXPECT_DOUBLE_EQ(fader_table().entries[bar->level_bar(0, 3)->value()], 0.0);
}

TEST_F(nav_bar_test, without_a_bar_the_switcher_fills_the_column_and_calls_do_nothing) {
    // Replaces the root with a bar that SetUp() built.
    build(false);
    EXPECT_EQ(nav_bar_get(), nullptr);
    EXPECT_EQ(ui_root_switcher()->geometry(), QRect(0, 0, 1280, 800));
    // nav_bar_get() gives null here, so these calls must accept a null bar.
    nav_bar_fader_changed(nav_bar_get(), input, 0, 0.0);
    nav_bar_set_online(nav_bar_get(), true);
    nav_bar_retranslate();
    // Searches the whole surface, so a bar left over from the first root would be found too.
    for (QWidget* w : surface->findChildren<QWidget*>())
        EXPECT_EQ(dynamic_cast<nav_bar*>(w), nullptr);
}

} // namespace
} // namespace vk
