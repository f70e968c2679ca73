// The program's link health and what it believes, connected to a simulated
// mixer on 127.0.0.1: closing the link from the device list and connecting
// again is neither a loss nor a reconnect, while a mixer that goes away and
// comes back is both; and frames from a second sender on another loopback
// address change nothing, block nothing and are counted in the health panel.
#include <QUdpSocket>
#include <string>

#include "app/application.h"
#include "mixer_sim_support.h"
#include "model/frame_command.h"
#include "model/link_health.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/protocol_engine.h"
#include "model/supervisor.h"
#include "model/translation.h"
#include "sim_harness.h"
#include "ui/base/toast.h"
#include "ui/shell/health_panel.h"
#include "ui_test_support.h"

namespace vk {
namespace {

const uint16_t mute_1 = param_id_of(kind_input, 0, input_fn::mute);
const uint16_t fader_2 = param_id_of(kind_input, 1, input_fn::fader);
const char* const reset_done_text = "出厂设置已成功恢复! 设备将自动重新启动.";

class link_health_sim : public test::mixer_sim_fixture {
protected:
    application& app() { return session->app(); }
    health_snapshot health() { return app().engine().health().snapshot(); }
    bool lost_seen() {
        for (const health_event& e : health().errors)
            if (e.kind == health_event_kind::lost) return true;
        return false;
    }
    // The program heard the mixer and has read the whole table.
    bool connected_and_read() {
        return mixer_session::run_until(
            [&] {
                return app().engine().health().connected() && app().engine().table_loaded() &&
                       loading_overlay() == nullptr;
            },
            wait_ms);
    }
    void send_to_program(QUdpSocket& from, const test::bytes& frame) {
        from.writeDatagram(reinterpret_cast<const char*>(frame.data()),
                           static_cast<qint64>(frame.size()), QHostAddress::LocalHost,
                           app().link().local_port());
    }
    bool reset_toast_shown() {
        toast_layer* t = toast_layer_get();
        return t != nullptr && t->isVisible() &&
               t->label()->text() == QString::fromUtf8(tr(reset_done_text));
    }
};

TEST_F(link_health_sim, closing_and_connecting_by_hand_is_no_loss_a_mixer_going_away_is) {
    start({"--meters", "0"});
    const health_snapshot before = health();

    mixer_session::click(bar()->link_icon());
    device_list_page* list = device_list_get();
    ASSERT_NE(list, nullptr);
    // With the list open the presence poll goes nowhere: nothing to count.
    ASSERT_TRUE(test::polls_run_out(app().table(), poll_presence_id, 3, wait_ms));
    health_snapshot s = health();
    EXPECT_EQ(s.counts.reads_retried, before.counts.reads_retried);
    EXPECT_EQ(s.counts.reads_abandoned, before.counts.reads_abandoned);
    EXPECT_FALSE(lost_seen());

    ASSERT_TRUE(mixer_session::run_until(
        [&] { return !list->entries().empty() && !list->scanning(); }, wait_ms));
    mixer_session::click(list->entries()[0]);
    mixer_session::click(list->connect_button());
    ASSERT_TRUE(connected_and_read());
    s = health();
    EXPECT_EQ(s.counts.reconnects, 0u);
    EXPECT_FALSE(lost_seen());

    // The mixer goes away and comes back on its own: a loss and a reconnect.
    session->sim_stop();
    ASSERT_TRUE(
        mixer_session::run_until([&] { return !app().engine().health().connected(); }, wait_ms));
    ASSERT_TRUE(session->sim_restart({"--meters", "0"}));
    ASSERT_TRUE(mixer_session::run_until([&] { return health().counts.reconnects == 1; }, wait_ms));
    EXPECT_TRUE(lost_seen());
}

// A second sender on 127.0.0.2 sends the program an identity of another
// product, a pushed mute and a factory-reset result; then a socket of the
// mixer's own address sends the same unasked reset result and a pushed fader.
// Only the mixer's frames are taken, and an unasked result does nothing.
TEST_F(link_health_sim, frames_of_another_sender_are_dropped_and_unasked_results_ignored) {
    start({"--meters", "0"});
    const uint16_t mute_before = app().table().param_get(mute_1);
    const uint16_t mute_flipped = mute_before != 0 ? 0 : 1;
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress("127.0.0.2"), 0));
    send_to_program(stranger, test::frame(cmd_identity, {0x00, 0xE0, 0x03, 0x26, 0x00, 'X'}));
    send_to_program(stranger, test::frame(cmd_pushed, test::be16({mute_1, mute_flipped})));
    send_to_program(stranger, test::text_frame(cmd_kv_command, "CMD=RESET\nRESULT=OK\n"));
    ASSERT_TRUE(
        mixer_session::run_until([&] { return health().counts.foreign_dropped == 3; }, wait_ms));

    QUdpSocket mixer_elsewhere; // the mixer's address, another port
    ASSERT_TRUE(mixer_elsewhere.bind(QHostAddress::LocalHost, 0));
    send_to_program(mixer_elsewhere, test::text_frame(cmd_kv_command, "CMD=RESET\nRESULT=OK\n"));
    send_to_program(mixer_elsewhere, test::frame(cmd_pushed, test::be16({fader_2, 321})));
    ASSERT_TRUE(
        mixer_session::run_until([&] { return app().table().param_get(fader_2) == 321; }, wait_ms));

    EXPECT_FALSE(app().state().link_blocked);
    EXPECT_EQ(app().table().param_get(mute_1), mute_before);
    EXPECT_FALSE(reset_toast_shown());
    EXPECT_TRUE(app().engine().health().connected());
    EXPECT_EQ(health().counts.foreign_dropped, 3u);
    app().show_health_panel();
    ASSERT_NE(health_panel_open(), nullptr);
    EXPECT_EQ(health_panel_open()->value_text(health_panel::row_foreign), "3");
    delete health_panel_open();
}

} // namespace
} // namespace vk
