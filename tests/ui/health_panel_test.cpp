#include <gtest/gtest.h>

#include <QKeyEvent>

#include "model/translation.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/shell/health_panel.h"
#include "ui/shell/key_gate.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/offline_layer.h"
#include "ui/widgets/label_button.h"
#include "ui_test_support.h"

namespace vk {
namespace {

class health_panel_test : public test::surface_test {
protected:
    void SetUp() override {
        surface_test::SetUp();
        new key_gate(surface.get(), {}); // Esc reaches what lies on top; goes with the surface
        tr_init(language_pack);
        tr_set_locale("en");
    }
    void TearDown() override {
        delete health_panel_open();
        surface_test::TearDown();
    }

    health_panel* open() {
        health_panel* p = health_panel_show(
            [this] {
                ++reads;
                return figures;
            },
            "/tmp/link.log");
        test::settle();
        return p;
    }

    health_snapshot figures;
    int reads = 0;
};

// A link under loss: every row says what happened, the errors newest first.
TEST_F(health_panel_test, shows_the_figures_and_the_latest_errors) {
    figures.link = "UDP 127.0.0.1:8086";
    figures.connected = true;
    figures.now_ms = 100000;
    figures.round_trip = {42, 310, 2750};
    figures.counts.writes_retried = 12;
    figures.counts.writes_abandoned = 1;
    figures.counts.writes_refused = 4;
    figures.counts.reads_retried = 230;
    figures.counts.bad_crc = 3;
    figures.counts.reconnects = 2;
    figures.counts.full_read_seen = true;
    figures.counts.last_full_read_ms = 88000;
    figures.errors = {{99000, health_event_kind::writes_given_up, 1, 100, {}},
                      {98000, health_event_kind::bad_crc, 3, 0, {}}};
    health_panel* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->value_text(health_panel::row_link), "UDP 127.0.0.1:8086");
    EXPECT_EQ(p->value_text(health_panel::row_state), "CONNECTED");
    EXPECT_EQ(p->value_text(health_panel::row_round_trip),
              "median 0.31 ms, worst 2.75 ms (42 samples)");
    EXPECT_EQ(p->value_text(health_panel::row_writes), "12 / 1");
    EXPECT_EQ(p->value_text(health_panel::row_refused), "4");
    EXPECT_EQ(p->value_text(health_panel::row_reads), "230 / 0");
    EXPECT_EQ(p->value_text(health_panel::row_bad_frames), "3 / 0");
    EXPECT_EQ(p->value_text(health_panel::row_reconnects), "2");
    EXPECT_TRUE(p->value_text(health_panel::row_full_read).endsWith("(12 s ago)"));
    const QStringList errors = p->errors_text().split('\n');
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].endsWith("Writes given up after 4 attempts: 1 (first id 100)"));
    EXPECT_TRUE(errors[1].endsWith("Frames refused for a bad CRC: 3"));
}

TEST_F(health_panel_test, a_quiet_link_shows_no_data_and_never) {
    health_panel* p = open();
    EXPECT_EQ(p->value_text(health_panel::row_state), "DISCONNECTED");
    EXPECT_EQ(p->value_text(health_panel::row_round_trip), "no data");
    EXPECT_EQ(p->value_text(health_panel::row_full_read), "never");
    EXPECT_EQ(p->errors_text(), "none");
}

// While open the panel reads the figures again; opened twice it stays one.
TEST_F(health_panel_test, refreshes_while_open_and_opens_once) {
    health_panel* p = open();
    figures.counts.reconnects = 5;
    const int before = reads;
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads > before; }, 5000));
    EXPECT_EQ(p->value_text(health_panel::row_reconnects), "5");
    EXPECT_EQ(open(), p);
}

TEST_F(health_panel_test, closes_with_escape_the_close_button_or_a_click_beside_it) {
    const std::vector<std::function<void(health_panel*)>> closers = {
        [](health_panel* p) { QTest::keyClick(p, Qt::Key_Escape); },
        [](health_panel* p) { test::click(p->close_button()); },
        [this](health_panel*) { test::click_at(surface.get(), QPoint(20, 780)); },
    };
    health_panel* p = open();
    test::click(p->findChild<QWidget*>("health_errors")); // a click on the panel keeps it
    test::settle();
    EXPECT_EQ(health_panel_open(), p);
    delete p;
    for (const auto& close : closers) {
        health_panel* p = open();
        ASSERT_NE(p, nullptr);
        close(p);
        ASSERT_TRUE(QTest::qWaitFor([] { return health_panel_open() == nullptr; }, 5000));
    }
}

// The panel the user opened stays over the offline dimming and the loading
// spinner, whether the link drops before or after it opens; the toast stays
// over everything.
TEST_F(health_panel_test, the_panel_stays_over_the_offline_dimming_and_the_loading_spinner) {
    const auto z = [this](const QWidget* w) { return surface->children().indexOf(w); };
    for (const bool panel_first : {true, false}) {
        SCOPED_TRACE(panel_first ? "panel first" : "link lost first");
        if (panel_first) open();
        offline_layer_show(QStringLiteral("Offline"), theme::red);
        loading_overlay_show();
        health_panel* panel = panel_first ? health_panel_open() : open();
        toast_show(QStringLiteral("note"), theme::white, 1000);
        offline_layer_show(QStringLiteral("Resync 10 / 20"), theme::yellow);
        ASSERT_NE(panel, nullptr);
        EXPECT_GT(z(panel), z(offline_layer_get()));
        EXPECT_GT(z(panel), z(loading_overlay()));
        EXPECT_GT(z(loading_overlay()), z(offline_layer_get()));
        EXPECT_GT(z(toast_layer_get()), z(panel));
        delete panel;
        offline_layer_hide();
        loading_overlay_close();
        toast_hide();
    }
}

} // namespace
} // namespace vk
