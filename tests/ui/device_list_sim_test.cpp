// The program against simulated mixers on loopback: the device list a scan
// fills, connecting with the full read under the loading overlay, the link
// icon and the mini faders following the mixer, and the demo.
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/link_health.h"
#include "model/param_desc.h"
#include "model/param_table.h"
#include "model/protocol_engine.h"
#include "model/step_tables.h"
#include "model/supervisor.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "platform/surface_window.h"
#include "sim_harness.h"
#include "ui/kit/navigation.h"
#include "ui/shell/device_list_page.h"
#include "ui/shell/loading_overlay.h"
#include "ui/shell/nav_bar.h"
#include "ui_test_support.h"

namespace vk {
namespace {

constexpr int wait_ms = 10000;
constexpr uint16_t input1_fader = 72;

QStringList mixer_at(const char* address, QStringList args) {
    return QStringList{"--address", address, "--quiet-media", "--meters", "0"} + args;
}

std::string endpoint(const char* address, const test::sim_process& sim) {
    return std::string(address) + ":" + std::to_string(sim.udp_port());
}

class program_with_mixers : public ::testing::Test {
protected:
    void SetUp() override {
        tr_init(language_pack);
        tr_set_locale("en");
        window.show();
    }
    void TearDown() override {
        delete device_list_get();
        loading_overlay_close();
        qputenv("VKM50_DISCOVERY", "127.0.0.1:9");
    }

    // Starts the program with discovery asking `endpoints` and waits until
    // its first scan has listed `count` devices and ended.
    device_list_page* start(const std::vector<std::string>& endpoints, size_t count) {
        std::string list;
        for (const std::string& e : endpoints)
            list += (list.empty() ? "" : ",") + e;
        qputenv("VKM50_DISCOVERY", list.c_str());
        app.setup(window);
        device_list_page* page = device_list_get();
        EXPECT_NE(page, nullptr);
        if (page == nullptr) return nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return page->entries().size() >= count && !page->scanning(); }, wait_ms));
        test::settle();
        return page;
    }

    nav_bar* bar() const { return dynamic_cast<nav_bar*>(nav_bar_get()); }

    surface_window window;
    application app;
};

TEST_F(program_with_mixers, list_shows_each_mixer_once_with_name_and_address) {
    test::sim_process left(mixer_at("127.0.0.2", {"--name", "Stage Left"}));
    test::sim_process plain(mixer_at("127.0.0.3", {"--name", "unnamed"}));
    test::sim_process product(mixer_at("127.0.0.4", {"--product", "0xE003"}));
    test::sim_process revision(mixer_at("127.0.0.5", {"--revision", "0x25"}));
    ASSERT_TRUE(left.ready() && plain.ready() && product.ready() && revision.ready());
    device_list_page* page = start({endpoint("127.0.0.2", left), endpoint("127.0.0.4", product),
                                    endpoint("127.0.0.3", plain), endpoint("127.0.0.2", left),
                                    endpoint("127.0.0.5", revision)},
                                   2);
    ASSERT_NE(page, nullptr);
    // Entries come in the order the replies arrived.
    std::set<std::string> shown;
    for (const device_entry* entry : page->entries())
        shown.insert(entry->name_label()->text().toStdString() + " " +
                     entry->address_label()->text().toStdString());
    EXPECT_EQ(shown, (std::set<std::string>{"Stage Left (127.0.0.2)", "VK-M50 (127.0.0.3)"}));
}

TEST_F(program_with_mixers, connect_reads_the_table_and_the_bar_follows_the_mixer) {
    test::sim_process sim(mixer_at("127.0.0.2", {"--name", "FOH"}));
    ASSERT_TRUE(sim.ready());
    device_list_page* page = start({endpoint("127.0.0.2", sim)}, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->entries().size(), 1u);

    test::click(page->connect_button()); // nothing checked: the page stays
    EXPECT_TRUE(device_list_shown());
    test::click(page->entries()[0]);
    test::click(page->connect_button());
    EXPECT_FALSE(device_list_shown());
    EXPECT_EQ(ipv4_text(app.link().peer()), "127.0.0.2");

    // The supervisor sees the heartbeat: overlay and green icon; the full
    // read then ends under the overlay, which closes.
    EXPECT_TRUE(QTest::qWaitFor([] { return loading_overlay() != nullptr; }, wait_ms));
    EXPECT_EQ(bar()->link_icon()->recolor(), 0x07E0);
    EXPECT_TRUE(QTest::qWaitFor([] { return loading_overlay() == nullptr; }, wait_ms));
    EXPECT_TRUE(app.engine().table_loaded());

    ASSERT_EQ(param_type(input1_fader), vt_fader);
    for (double db : {-20.0, 5.0}) {
        const int raw = value_to_raw(vt_fader, db);
        ASSERT_EQ(sim.command("set 72 " + std::to_string(raw)).substr(0, 2), "ok");
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return app.table().param_get(input1_fader) == raw; }, wait_ms));
        EXPECT_DOUBLE_EQ(fader_table().entries[bar()->level_bar(0, 0)->value()], db);
    }

    // The link icon brings the list back and forgets the mixer.
    test::click(bar()->link_icon());
    EXPECT_TRUE(device_list_shown());
    EXPECT_EQ(app.link().peer(), 0u);
    EXPECT_EQ(ui_current_page_id(), page_home_layer);
}

// A mixer that listens on one socket and answers discovery from another: the
// program talks to the port it asked, not to the reply's source port.
TEST_F(program_with_mixers, a_mixer_answering_from_another_socket_is_reached_on_its_port) {
    const QHostAddress address("127.0.0.6");
    QUdpSocket listener, answerer;
    ASSERT_TRUE(listener.bind(address, 0) && answerer.bind(address, 0));
    int frames_heard = 0;
    QObject::connect(&listener, &QUdpSocket::readyRead, [&] {
        while (listener.hasPendingDatagrams()) {
            const QNetworkDatagram d = listener.receiveDatagram();
            ++frames_heard;
            // Product code E002, revision 26, name from byte 8.
            const test::bytes reply =
                test::frame(0, {0x00, 0xE0, 0x02, 0x26, 0x00, 'S', 'I', 'D', 'E'});
            answerer.writeDatagram(reinterpret_cast<const char*>(reply.data()),
                                   static_cast<qint64>(reply.size()), d.senderAddress(),
                                   d.senderPort());
        }
    });
    device_list_page* page = start({"127.0.0.6:" + std::to_string(listener.localPort())}, 1);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->entries().size(), 1u);
    const int heard_at_scan = frames_heard;
    test::click(page->entries()[0]);
    test::click(page->connect_button());
    EXPECT_EQ(app.link().peer_port(), listener.localPort());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames_heard > heard_at_scan; }, wait_ms));
    EXPECT_FALSE(answerer.hasPendingDatagrams());
}

// With no mixer chosen, the list open and then the demo, the supervisor's
// polls go nowhere: their schedules run out and nothing is counted.
TEST_F(program_with_mixers, no_mixer_chosen_counts_no_errors) {
    device_list_page* page = start({}, 0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(test::polls_run_out(app.table(), poll_presence_id, 3, wait_ms));
    test::click(page->demo_button());
    EXPECT_TRUE(test::polls_run_out(app.table(), poll_status_first, 3, wait_ms));
    const health_snapshot s = app.engine().health().snapshot();
    EXPECT_EQ(s.counts.reads_retried + s.counts.reads_abandoned, 0u);
    EXPECT_EQ(s.counts.writes_retried + s.counts.writes_abandoned, 0u);
    EXPECT_TRUE(s.errors.empty());
    EXPECT_EQ(s.counts.reconnects, 0u);
}

TEST_F(program_with_mixers, demo_closes_the_list_without_choosing_a_mixer) {
    test::sim_process sim(mixer_at("127.0.0.2", {"--name", "FOH"}));
    ASSERT_TRUE(sim.ready());
    device_list_page* page = start({endpoint("127.0.0.2", sim)}, 1);
    ASSERT_NE(page, nullptr);
    test::click(page->entries()[0]);
    test::click(page->demo_button());
    EXPECT_FALSE(device_list_shown());
    EXPECT_EQ(app.link().peer(), 0u);
    EXPECT_EQ(bar()->link_icon()->recolor(), 0xF800);
}

} // namespace
} // namespace vk
