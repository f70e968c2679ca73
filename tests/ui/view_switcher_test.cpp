// The page framework: call order of the page operations, nested switchers,
// the root column and the program's page table.
#include <string>

#include "app/page_table.h"
#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/kit/page_view.h"
#include "ui/kit/view_switcher.h"
#include "ui/shell/ui_observer.h"
#include "ui/shell/ui_root.h"
#include "ui_test_support.h"

namespace vk {
namespace {

using log_lines = std::vector<std::string>;

// Logs every operation as "op name", with "(hidden)" when the page's slot is
// hidden at that moment.
class recording_page : public page_view {
public:
    // The slot goes to page_view before note() runs, because note() asks parentWidget() whether it
    // is hidden. The create line therefore records the slot's state during construction.
    recording_page(QWidget* slot, const char* name, log_lines& log)
        : page_view(slot), name_(name), log_(log) {
        note("create");
    }
    void leave() override { note("leave"); }
    void enter() override { note("enter"); }
    void update(int argument) override { note("update", " " + std::to_string(argument)); }
    void key(uint32_t key) override { note("key", " " + std::to_string(key)); }
    void encoder(int encoder, int steps) override {
        note("encoder", " " + std::to_string(encoder) + " " + std::to_string(steps));
    }
    void channel_name(int strip, const char* text) override {
        note("name", " " + std::to_string(strip) + " " + text);
    }
    void param_changed(uint16_t id, uint16_t value, bool pushed) override {
        note("param",
             " " + std::to_string(id) + "=" + std::to_string(value) + (pushed ? " pushed" : ""));
    }
    void mode_name(int mode, const char* text) override {
        note("mode", " " + std::to_string(mode) + " " + text);
    }

private:
    // The hidden state is read at the moment of the call, so a line without the suffix means the
    // slot was already shown. Page "a" built in a hidden slot gives "create" + " " + "a" + "
    // (hidden)".
    void note(const char* op, const std::string& extra = {}) {
        log_.push_back(std::string(op) + " " + name_ + extra +
                       (obj_has_hidden(parentWidget()) ? " (hidden)" : ""));
    }
    // Only the pointer is kept, so the name must outlive the page; the fixture passes string
    // literals.
    const char* name_;
    // One log is shared by all recording pages, which is what makes the order of calls between two
    // pages comparable.
    log_lines& log_;
};

// A page holding a nested switcher over the pages 16 and 17.
class host_page : public page_view {
public:
    // The inner switcher is nested and shows its first page with argument 0 while the host is
    // still being constructed. That page thus has an enter and an update behind it before the
    // outer switcher enters the host.
    explicit host_page(QWidget* slot) : page_view(slot) {
        view_switcher* inner = view_switcher_create(this, {page_charts, page_outcomp});
        nest(inner);
        view_switcher_show(inner, page_charts, 0);
    }
};

class view_switcher_test : public test::surface_test {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the switcher below is created on its surface.
        surface_test::SetUp();
        // The first pair spells out the type that the braced ones after it take over. The name is
        // captured by an initializer because a structured binding can't be captured directly in
        // C++17.
        for (auto [id, name] : {std::pair{0, "a"}, {1, "b"}, {2, "c"}, {16, "n1"}, {17, "n2"}})
            registry.add(id, name, [this, name = name](QWidget* slot) {
                return new recording_page(slot, name, log);
            });
        registry.add(page_setting, "host", [](QWidget* slot) { return new host_page(slot); });
        // The list and the registry differ on purpose: 10 is listed but has no page, while 16 and
        // 17 are registered but can only be reached through the host page, id 7.
        switcher = view_switcher_create(surface.get(), {0, 1, 2, 7, 10}, registry);
        switcher->show();
    }
    // Handing out the lines also empties the log, so each expectation covers just the operations
    // since the previous call.
    log_lines take_log() { return std::exchange(log, {}); }

    page_registry registry;
    log_lines log;
    view_switcher* switcher = nullptr;
};

// A new page is built in its hidden slot before the old one is told to leave, and its slot is
// visible by the time it is entered. "leave a" carries no suffix either: the old slot is still
// shown at that point.
TEST_F(view_switcher_test, first_show_creates_then_enters_then_updates) {
    EXPECT_EQ(view_switcher_current_id(switcher), page_id_none);
    EXPECT_EQ(view_switcher_current(switcher), nullptr);

    view_switcher_show(switcher, 0, 5);
    EXPECT_EQ(take_log(), (log_lines{"create a (hidden)", "enter a", "update a 5"}));
    view_switcher_show(switcher, 1, 6);
    EXPECT_EQ(take_log(), (log_lines{"create b (hidden)", "leave a", "enter b", "update b 6"}));

    page_view* view = view_switcher_current(switcher);
    ASSERT_NE(view, nullptr);
    // The switcher's current_page is the slot, not the page itself. The page is its child, and
    // both fill the whole switcher.
    EXPECT_EQ(view->parentWidget(), switcher->current_page);
    EXPECT_EQ(view_switcher_current_id(switcher), 1);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(switcher->current_page->geometry(), switcher->rect());
    EXPECT_EQ(view->geometry(), switcher->rect());
}

TEST_F(view_switcher_test, showing_the_shown_page_only_updates_it) {
    view_switcher_show(switcher, 0, 1);
    view_switcher_show(switcher, 1, 2);
    take_log();
    // Page b is already shown, so it gets the new argument 3 without another leave and enter.
    view_switcher_show(switcher, 1, 3);
    EXPECT_EQ(take_log(), (log_lines{"update b 3"}));
    view_switcher_show(switcher, 0, 4); // created pages are kept
    EXPECT_EQ(take_log(), (log_lines{"leave b", "enter a", "update a 4"}));
}

TEST_F(view_switcher_test, unlisted_or_unregistered_ids_change_nothing) {
    view_switcher_show(switcher, 0, 0);
    take_log();
    // 3 is neither listed nor registered, 10 is listed without a page, and 29, -1 and 400 are in
    // neither set. Each must leave page 0 shown, without even an update.
    for (int id : {3, 10, 29, -1, 400})
        view_switcher_show(switcher, id, 0);
    EXPECT_TRUE(take_log().empty());
    EXPECT_EQ(view_switcher_current_id(switcher), 0);
}

// Every operation reaches the page shown in a nested switcher first.
TEST_F(view_switcher_test, nested_switcher_receives_the_forwarded_operations) {
    view_switcher_show(switcher, page_setting, 9);
    // The first three lines come from the host's constructor with its argument 0. The last two are
    // the outer switcher's own enter and update 9, passed on to n1.
    EXPECT_EQ(take_log(), (log_lines{"create n1 (hidden)", "enter n1", "update n1 0", "enter n1",
                                     "update n1 9"}));
    view_switcher_forward(switcher, [](page_view& v) {
        v.param_changed(40, 7, true);
        v.mode_name(3, "live");
        v.key(12);
    });
    // Leaving the host is forwarded as well: n1 gets the leave, after page a has been created.
    view_switcher_show(switcher, 0, 0);
    EXPECT_EQ(take_log(), (log_lines{"param n1 40=7 pushed", "mode n1 3 live", "key n1 12",
                                     "create a (hidden)", "leave n1", "enter a", "update a 0"}));
}

struct root_case {
    bool nav_bar_enabled;
    bool has_factory;
    int switcher_top;
};

TEST_F(view_switcher_test, root_column_shows_home_below_the_navigation_bar) {
    // The bar takes its 60 pixels only when it is enabled and a factory is given, leaving 800 - 60
    // = 740 for the switcher. If either is missing, the switcher starts at 0 and keeps all 800.
    const root_case cases[] = {{true, true, 60}, {false, true, 0}, {true, false, 0}};
    for (const root_case& c : cases) {
        QWidget host;
        host.resize(1280, 800);
        host.show();
        const nav_bar_factory bar = [](QWidget* root) {
            auto* w = new QWidget(root);
            box(w).width(pct(100)).height(60).bg(0x4208);
            return w;
        };
        ui_root_create(&host, c.nav_bar_enabled, c.has_factory ? bar : nav_bar_factory{}, registry);
        test::settle();
        // Creating the root shows page 0 with argument 0 by itself; no show call is needed.
        EXPECT_EQ(take_log(), (log_lines{"create a (hidden)", "enter a", "update a 0"}));
        EXPECT_EQ(ui_current_page_id(), page_home);
        EXPECT_EQ(ui_root_switcher()->geometry(),
                  QRect(0, c.switcher_top, 1280, 800 - c.switcher_top))
            << c.nav_bar_enabled << c.has_factory;
    }
}

TEST_F(view_switcher_test, engine_notifications_reach_the_shown_root_page) {
    ui_observer observer;
    // Without a root there is no page to report, so this check must stay above ui_root_create.
    EXPECT_EQ(observer.current_page(), panel_page_none);
    ui_root_create(surface.get(), false, {}, registry);
    observer.show_page(1, 3);
    EXPECT_EQ(observer.current_page(), 1);
    // The lines from creating the root and showing page 1 are dropped, leaving only the
    // notifications to compare.
    take_log();
    observer.param_changed(2281, 9, false);
    observer.mode_name(16, "show");
    observer.channel_name(63, "Vox");
    observer.page_key(12);
    observer.page_encoder(0, -2);
    EXPECT_EQ(take_log(), (log_lines{"param b 2281=9", "mode b 16 show", "name b 63 Vox",
                                     "key b 12", "encoder b 0 -2"}));
    page_view* view = ui_current_page();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), ui_root_switcher()->current_page);
    EXPECT_TRUE(view->isVisible());
}

TEST(program_pages, registers_the_seventeen_pages_by_id) {
    page_registry table;
    program_pages_register(table, nullptr);
    // A null name marks an id that must have no page: 10, 11 and 14, which leaves 20 - 3 = 17
    // pages.
    const char* const names[page_registry::size] = {
        "home",    "home_layer", "input",    "output",  "efx",     "dca",     "player",
        "setting", "set_mode",   "set_copy", nullptr,   nullptr,   "network", "set_lang",
        nullptr,   "set_sys",    "charts",   "outcomp", "outlink", "chinfo"};
    for (int id = 0; id < page_registry::size; ++id) {
        const page_registry::entry* page = table.get(id);
        if (names[id] == nullptr) {
            EXPECT_EQ(page, nullptr) << id;
            continue;
        }
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(page->id, id);
        EXPECT_STREQ(page->name, names[id]);
    }
    // The first id past the end gives null, just like an id without a page.
    EXPECT_EQ(table.get(page_registry::size), nullptr);
}

} // namespace
} // namespace vk
