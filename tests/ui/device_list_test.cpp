// The device list page with a fake scan: layout, entries, selection and the
// three buttons, driven by real clicks.
#include <QFontMetrics>
#include <QLabel>
#include <vector>

#include "model/translation.h"
#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/shell/device_list_page.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Runs the device list page against hooks that record its calls instead of reaching a network. The
// page reports its opening, then asks for a scan and hands over a callback; the fake keeps that
// callback, and a test plays the scan's result by calling it with made-up devices. Clicks on the
// entries and buttons then lead to a recorded connect, a new scan or a closed page. The fixture
// sets the hooks before opening the page and removes them only after deleting it.
class fake_hooks : public device_list_hooks {
public:
    void device_list_opened() override { ++opened; }
    bool device_list_scan(device_scan_done done) override {
        // The callback is kept rather than called, so the scan stays unfinished until a test
        // answers it. Answered callbacks stay in the vector too, which makes its size the number
        // of scans asked for.
        scans.push_back(std::move(done));
        return true;
    }
    void device_list_connect(const discovered_device& device) override {
        connected.push_back(device);
    }

    int opened = 0;
    std::vector<device_scan_done> scans;
    std::vector<discovered_device> connected;
};

// Addresses are written with the first octet highest: 0x7F000002 is 127.0.0.2. The second mixer
// has an empty name, which selects the entry form that shows only the address.
const std::vector<discovered_device> two_mixers = {{0x7F000002, "Stage Left", 8086},
                                                   {0x7F000003, "", 8086}};

class device_list_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        // The language is chosen before the page is built, since the tests compare English
        // captions.
        tr_init(language_pack);
        tr_set_locale("en");
        device_list_set_hooks(&hooks);
        device_list_open();
        page = device_list_get();
        test::settle();
    }
    void TearDown() override {
        // For a page that has already closed and gone this is a null pointer, and deleting it does
        // nothing. The page goes while the hooks and the surface still exist.
        delete device_list_get();
        device_list_set_hooks(nullptr);
        surface_test::TearDown();
    }

    // Answers the page's first scan with `devices`.
    void list(const std::vector<discovered_device>& devices) {
        // The page asks for its first scan a little after opening, so there may be no callback to
        // answer yet.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hooks.scans.empty(); }, 2000));
        hooks.scans.back()(devices);
        test::settle();
    }

    void close_events() {
        test::settle();
        // Qt holds back deferred deletions until control returns to a suitable event loop, so they
        // are delivered by hand here. Once a page has closed, the fixture's page pointer must not
        // be used after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    fake_hooks hooks;
    device_list_page* page = nullptr;
};

TEST_F(device_list_test, covers_the_surface_with_the_panel_laid_out) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(hooks.opened, 1);
    EXPECT_EQ(page->geometry(), QRect(0, 0, 1280, 800));
    EXPECT_EQ(page->panel()->width(), 448); // 35 % of the surface
    // Centred: (1280 - 448) / 2 = 416 pixels remain on either side.
    EXPECT_EQ(page->panel()->x(), (1280 - 448) / 2);
    EXPECT_EQ(page->list()->height(), 200);
    EXPECT_EQ(page->refresh_button()->size(), QSize(64, 32));
    EXPECT_EQ(page->connect_button()->size(), QSize(80, 40));
    EXPECT_EQ(page->demo_button()->size(), QSize(80, 40));
    EXPECT_EQ(page->refresh_button()->label()->text(), "Refresh");
    EXPECT_EQ(page->connect_button()->label()->text(), "Connect");
    EXPECT_EQ(page->demo_button()->label()->text(), "Demo");
    for (const label_button* b : {page->refresh_button(), page->connect_button(),
                                  page->demo_button()}) { // each caption fits its button
        const QLabel* caption = b->label();
        EXPECT_LT(QFontMetrics(caption->font()).horizontalAdvance(caption->text()), b->width())
            << caption->text().toStdString();
    }
    const int list_bottom = page->list()->geometry().bottom();
    // The button's position is mapped to the panel so that it can be compared with the list's.
    // With both limits strict, its top lies 1 to 39 pixels below the list's bottom row.
    const int connect_top = page->connect_button()->mapTo(page->panel(), QPoint(0, 0)).y();
    EXPECT_GT(connect_top, list_bottom);
    EXPECT_LT(connect_top, list_bottom + 40);
}

TEST_F(device_list_test, first_scan_runs_shortly_after_opening) {
    // Still empty although SetUp has settled, so the scan does not start within the opening
    // itself.
    EXPECT_TRUE(hooks.scans.empty());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !hooks.scans.empty(); }, 2000));
    EXPECT_EQ(hooks.scans.size(), 1u);
}

TEST_F(device_list_test, entries_show_name_and_grey_address_or_the_bare_address) {
    list({two_mixers[0], two_mixers[1], {0x7F000004, "unnamed", 8086}});
    ASSERT_EQ(page->entries().size(), 3u);
    const device_entry* named = page->entries()[0];
    EXPECT_EQ(named->name_label()->text(), "Stage Left");
    EXPECT_EQ(named->address_label()->text(), "(127.0.0.2)");
    // In 5-6-5 bits 0x8410 is red 16, green 32 and blue 16, a middle grey; the bare address below
    // is white, 0xFFFF.
    EXPECT_EQ(named->address_label()->palette().color(QPalette::WindowText), color565(0x8410));
    EXPECT_EQ(named->address_label()->font().pixelSize(), 16);
    const device_entry* bare = page->entries()[1];
    EXPECT_EQ(bare->name_label()->text(), "");
    EXPECT_EQ(bare->address_label()->text(), "127.0.0.3");
    EXPECT_EQ(bare->address_label()->palette().color(QPalette::WindowText), color565(0xFFFF));
    EXPECT_TRUE(named->isVisible());
    EXPECT_GT(bare->y(), named->y());
    // The name "unnamed" is replaced by the product name, whereas an empty name stays empty.
    EXPECT_EQ(page->entries()[2]->name_label()->text(), "VK-M50");
    EXPECT_EQ(page->entries()[2]->address_label()->text(), "(127.0.0.4)");
}

TEST_F(device_list_test, a_click_checks_one_entry_only) {
    list(two_mixers);
    // The repeated 1 clicks an entry that is already checked: it must stay checked, not toggle
    // off.
    for (int pick : {0, 1, 1}) {
        test::click(page->entries()[static_cast<size_t>(pick)]);
        EXPECT_EQ(obj_has_checked(page->entries()[0]), pick == 0);
        EXPECT_EQ(obj_has_checked(page->entries()[1]), pick == 1);
    }
    // The grey address turns light on the green of the checked entry.
    const QLabel* address = page->entries()[0]->address_label();
    // The loop left entry 1 checked, so entry 0 still has its grey address here.
    EXPECT_EQ(address->palette().color(QPalette::WindowText), color565(0x8410));
    test::click(page->entries()[0]);
    EXPECT_NE(address->palette().color(QPalette::WindowText), color565(0x8410));
}

TEST_F(device_list_test, connect_with_nothing_checked_keeps_the_page) {
    list(two_mixers);
    test::click(page->connect_button());
    // Carries out any deletion the click might have queued, so that the checks below would notice
    // a closing page.
    close_events();
    EXPECT_TRUE(hooks.connected.empty());
    EXPECT_TRUE(device_list_shown());
    EXPECT_TRUE(page->isVisible());
}

TEST_F(device_list_test, connect_takes_the_checked_entry_and_closes_the_page) {
    list(two_mixers);
    test::click(page->entries()[1]);
    test::click(page->connect_button());
    ASSERT_EQ(hooks.connected.size(), 1u);
    EXPECT_EQ(hooks.connected[0].ipv4, 0x7F000003u);
    // The page counts as closed right after the click, but the object goes only with the deferred
    // deletion below.
    EXPECT_FALSE(device_list_shown());
    close_events();
    EXPECT_EQ(device_list_get(), nullptr);
}

TEST_F(device_list_test, demo_closes_the_page_without_a_peer) {
    list(two_mixers);
    // An entry is checked first to show that the demo button ignores the selection.
    test::click(page->entries()[0]);
    test::click(page->demo_button());
    close_events();
    EXPECT_TRUE(hooks.connected.empty());
    EXPECT_FALSE(device_list_shown());
}

TEST_F(device_list_test, refresh_empties_the_list_and_scans_again) {
    list(two_mixers);
    ASSERT_EQ(hooks.scans.size(), 1u);
    test::click(page->refresh_button());
    // The old entries go at the click, before the new scan has an answer.
    EXPECT_TRUE(page->entries().empty());
    ASSERT_EQ(hooks.scans.size(), 2u);
    test::click(page->refresh_button()); // ignored while the scan runs
    EXPECT_EQ(hooks.scans.size(), 2u);
    // The callback fills the list directly, so the count can be read without settling.
    hooks.scans.back()({two_mixers[1]});
    EXPECT_EQ(page->entries().size(), 1u);
}

TEST_F(device_list_test, opening_again_reuses_the_page_and_forgets_the_peer_again) {
    // A sibling created later lies above the page and covers it, so opening again has to bring the
    // page back to the front.
    QWidget* other = new QWidget(surface.get());
    other->setGeometry(surface->rect());
    other->show();
    device_list_open();
    EXPECT_EQ(device_list_get(), page);
    EXPECT_EQ(hooks.opened, 2);
    EXPECT_EQ(surface->childAt(640, 400)->window(), surface.get());
    // The point is the middle of the 1280 x 800 surface. childAt() gives the innermost widget
    // there, which may be the page or something inside it.
    EXPECT_TRUE(page->isAncestorOf(surface->childAt(640, 400)) ||
                surface->childAt(640, 400) == page);
}

} // namespace
} // namespace vk
