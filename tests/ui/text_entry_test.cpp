// Text entry and edit icon driven by real keys and clicks.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "app/page_table.h"
#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/shell/ui_root.h"
#include "ui_test_support.h"

namespace vk {
namespace {

// Exercises the single shared text entry box and edit icon on a surface holding one label as their
// target. The fixture's helpers open an entry on that label, type into it and end it by key or by
// an outside click, and the entry's callback appends to a list that the tests inspect. Other tests
// open entries directly, to reach the area argument or to reopen from inside the callback. The
// last test calls the clipping function alone, without a surface.
struct delivery {
    QWidget* target;
    int key;
    int index;
    std::string text;
};

enum class action { enter, escape, outside_click };

class text_entry_test : public test::surface_test {
protected:
    // The base set-up runs first because the label is created as a child of the surface, which
    // then deletes it as its Qt parent.
    void SetUp() override {
        surface_test::SetUp();
        target = new QLabel(QStringLiteral("CH 1"), surface.get());
        target->setGeometry(300, 200, 160, 48);
        target->show();
    }

    void open(uint16_t flags, const char* initial = "old") {
        text_entry_open(
            [this](QWidget* t, int key, uint8_t index, const char* text) {
                // The text is copied into a std::string here, so the checks don't depend on the
                // pointer after the callback returns.
                delivered.push_back({t, key, index, text});
            },
            nullptr, target, 42, flags, initial);
    }

    // Relies on the entry opening with its whole text selected: typing then replaces "old", and
    // one Backspace empties the box.
    void type(const QString& text) {
        if (text.isEmpty())
            QTest::keyClick(text_entry_box(), Qt::Key_Backspace); // clears the selection
        else
            QTest::keyClicks(text_entry_box(), text);
    }

    void finish(action a) {
        switch (a) {
        case action::enter:
            QTest::keyClick(text_entry_box(), Qt::Key_Return);
            break;
        case action::escape:
            QTest::keyClick(text_entry_box(), Qt::Key_Escape);
            break;
        case action::outside_click:
            // The label spans x 300 to 459 and y 200 to 247, so this point is well outside the
            // box.
            test::click_at(surface.get(), QPoint(900, 600));
            break;
        }
    }

    QLabel* target = nullptr;
    std::vector<delivery> delivered;
};

TEST_F(text_entry_test, opens_over_the_target_with_the_text_selected) {
    open(0, "Vocal");
    QLineEdit* box = text_entry_box();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry(), target->geometry());
    EXPECT_EQ(box->selectedText(), QStringLiteral("Vocal"));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->font().pixelSize(), 24);
    EXPECT_EQ(box->alignment(), Qt::AlignCenter);

    // A given area replaces the target's geometry. The first entry is still open here, so this
    // also covers opening over an open entry.
    const QRect area(10, 20, 100, 30);
    text_entry_open(nullptr, &area, target, -1, 0, "x");
    EXPECT_EQ(box->geometry(), area);
}

struct flag_case {
    const char* name;
    uint16_t flags;
    const char* typed;
    action finish;
    bool delivered;
};

TEST_F(text_entry_test, flags_decide_what_is_delivered) {
    // Bit 0x4000 lets Enter deliver an empty text, and bit 0x8000 makes an outside click commit;
    // 0xC000 sets both. Escape cancels even then. In each case the entry closes, whether or not it
    // delivers.
    const flag_case cases[] = {
        {"enter empty, deliver empty", 0xC000, "", action::enter, true},
        {"enter empty, outside commits only", 0x8000, "", action::enter, false},
        {"enter text", 0x0005, "Bass", action::enter, true},
        {"outside click cancels", 0x4000, "Bass", action::outside_click, false},
        {"outside click commits", 0xC000, "Bass", action::outside_click, true},
        {"escape cancels", 0xC000, "Bass", action::escape, false},
    };
    for (const flag_case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        open(c.flags);
        type(QString::fromUtf8(c.typed));
        finish(c.finish);
        EXPECT_FALSE(text_entry_is_open());
        EXPECT_FALSE(text_entry_box()->isVisible());
        // Must be an ASSERT, since the lines below index the first delivery.
        ASSERT_EQ(delivered.size(), c.delivered ? 1u : 0u);
        if (!c.delivered) continue;
        EXPECT_EQ(delivered[0].target, target);
        EXPECT_EQ(delivered[0].key, 42);
        // The low byte of the flags comes back as the index: 0x0005 gives 5, 0xC000 gives 0.
        EXPECT_EQ(delivered[0].index, c.flags & 0xFF);
        EXPECT_EQ(delivered[0].text, c.typed);
    }
}

TEST_F(text_entry_test, long_typed_text_is_cut_to_255_bytes) {
    open(0);
    type(QString(300, QLatin1Char('a')));
    finish(action::enter);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].text, std::string(255, 'a'));
}

TEST_F(text_entry_test, pasted_line_ends_arrive_as_line_feeds) {
    QGuiApplication::clipboard()->setText(QStringLiteral("line 1\r\nline 2\r\n"));
    open(0);
    // The paste replaces the selected "old", so only the clipboard's text is delivered, with each
    // CR LF pair reduced to LF.
    QTest::keyClick(text_entry_box(), Qt::Key_V, Qt::ControlModifier);
    finish(action::enter);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].text, "line 1\nline 2\n");
}

TEST_F(text_entry_test, keys_of_the_entry_do_not_reach_the_surface) {
    int surface_keys = 0;
    class key_counter : public QObject {
    public:
        explicit key_counter(int& n) : n_(n) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++n_;
            // Returning false lets the event continue, so the filter counts keys without changing
            // their handling.
            return false;
        }
        int& n_;
    } counter(surface_keys);
    // Qt offers a key press that a widget ignores to its parent, which is how Enter or Escape
    // could reach the surface.
    surface->installEventFilter(&counter);
    for (action a : {action::enter, action::escape}) {
        open(0);
        finish(a);
    }
    EXPECT_EQ(surface_keys, 0);
}

TEST_F(text_entry_test, callback_may_open_a_new_entry) {
    // The entry has to finish closing before it calls back. If it closed afterwards, it would take
    // the new entry down with it.
    text_entry_open([this](QWidget*, int, uint8_t, const char*) { open(0, "again"); }, nullptr,
                    target, 1, 0, "first");
    finish(action::enter);
    EXPECT_TRUE(text_entry_is_open());
    EXPECT_EQ(text_entry_box()->text(), QStringLiteral("again"));
}

TEST_F(text_entry_test, page_change_closes_entry_and_icon_without_delivery) {
    page_registry registry;
    program_pages_register(registry, nullptr);
    ui_root_create(surface.get(), false, {}, registry);
    // The page root is created after the label and would cover it, so the label is raised again.
    target->raise();
    int taps = 0;
    edit_icon_attach([&taps](QWidget*, int, uint16_t) { ++taps; }, nullptr, false, target, 7, 0);
    for (int page : {page_home, page_dca}) { // the shown page again, then another
        // These flags would commit the text on an outside click, so an empty list shows that a
        // page change cancels instead.
        open(0xC000);
        type(QStringLiteral("kept?"));
        ui_show_page(page, 0);
        EXPECT_FALSE(text_entry_is_open()) << page;
        EXPECT_FALSE(edit_icon_widget()->isVisible());
        EXPECT_TRUE(delivered.empty());
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(text_entry_test, edit_icon_tap_reports_its_target) {
    struct tap {
        QWidget* target;
        int key;
        uint16_t flags;
    };
    std::vector<tap> taps;
    box(target).size(160, 48).bg(0x4208).border(2, 0x8410);
    edit_icon_attach(
        [&taps](QWidget* t, int key, uint16_t flags) {
            taps.push_back({t, key, flags});
        },
        nullptr, false, target, 7, 0x8003);
    QWidget* icon = edit_icon_widget();
    EXPECT_EQ(icon->parentWidget(), target);
    // The label is 160 wide, so its last column is 159; the icon sits 3 pixels further in.
    EXPECT_EQ(icon->pos(), QPoint(159 - icon->width() - 3, 0));
    test::click(icon);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].target, target);
    EXPECT_EQ(taps[0].key, 7);
    // The icon hands back the flags whole, unlike the text entry, which passes on only the low
    // byte.
    EXPECT_EQ(taps[0].flags, 0x8003);

    const QRect area(600, 100, 200, 40);
    edit_icon_attach(nullptr, &area, true, target, 0, 0);
    EXPECT_EQ(icon->parentWidget(), surface.get());
    // The area starts at x 600 and is 200 wide, so its last column is 799. There is no inset here,
    // and the position is in surface coordinates.
    EXPECT_EQ(icon->pos(), QPoint(799 - icon->width(), 100));
    edit_icon_detach();
    EXPECT_FALSE(icon->isVisible());
}

TEST(text_entry_clip, cuts_on_a_character_boundary_then_drops_carriage_returns) {
    const std::string han = "\xE4\xB8\xAD"; // 3 bytes
    std::string han_100;
    for (int i = 0; i < 100; ++i)
        han_100 += han;
    // The limit is 255 bytes, and a character that would cross it is left out whole: 254 letters
    // plus a 2-byte character make 256, so 254 remain. The order shows in 254 letters plus CR LF:
    // the cut at 255 leaves the CR, which is then dropped, giving 254. Dropping it first would
    // have kept the LF and given 255. A lone CR goes too.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(300, 'a'), std::string(255, 'a')},
        {std::string(255, 'a'), std::string(255, 'a')},
        {han_100, han_100.substr(0, 255)},
        {std::string(254, 'a') + "\xC3\xA9", std::string(254, 'a')},
        {std::string(253, 'a') + "\xF0\x9F\x98\x80", std::string(253, 'a')},
        {std::string(254, 'a') + "\r\n", std::string(254, 'a')},
        {"a\r\nb\rc", "a\nbc"},
        {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(text_entry_clip(in), out) << in.size();
}

} // namespace
} // namespace vk
