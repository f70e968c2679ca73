/*
 * Checks the key=value text exchange with the mixer in both directions: splitting a text into
 * pairs, writing commands to the port, and turning answers and results into observer calls and
 * notices. The tests of the messages call admin_messages on an engine_rig and compare the frames
 * in port->sent or what the observer recorded; the last one feeds whole frames through receive and
 * step instead. Order matters for results: one is acted on only while its own request waits, so a
 * request has to be sent before its result is delivered.
 */
#include <gtest/gtest.h>

#include "engine_rig.h"
#include "model/kv_reader.h"
#include "model/translation.h"

using namespace vk_test;

namespace {

// The bar between key and value makes leftover blanks and empty parts visible: "=x" comes out as
// "|x" and "AP_KEY=" as "AP_KEY|". Lines the reader skips don't end the loop; only the end of the
// text does.
std::vector<std::string> read_all(const std::string& text) {
    vk::kv_reader reader(text);
    std::vector<std::string> out;
    vk::kv_pair pair;
    while (reader.next(pair))
        out.push_back(pair.key + "|" + pair.value);
    return out;
}

TEST(kv_reader, reads_lines_into_trimmed_pairs) {
    // 63 characters is the longest key or value accepted. With 64 on either side the whole line is
    // dropped rather than cut, and reading goes on with the next line, here C=3.
    const std::string k63(63, 'k'), k64(64, 'k');
    struct kv_case {
        std::string text;
        std::vector<std::string> pairs;
    };
    // The first "=" splits a line, so "B=a=b" gives the value "a=b", and a line without one is
    // skipped. A NUL ends the text: the length 7 is passed so that the NUL and "B=2" are really in
    // the string, yet only A=1 is read.
    const kv_case cases[] = {
        {"DEVNAME=mixer", {"DEVNAME|mixer"}},
        {"  ETH_IP = 192.168.1.2 \r\nETH_DHCP=on\n", {"ETH_IP|192.168.1.2", "ETH_DHCP|on"}},
        {"AP_KEY=\nSTA_SSID=  \n", {"AP_KEY|", "STA_SSID|"}},
        {"no equals\nA=1\n\n=x\nB=a=b", {"A|1", "|x", "B|a=b"}},
        {k63 + "=" + k63, {k63 + "|" + k63}},
        {k64 + "=v\nv=" + k64 + "\nC=3", {"C|3"}},
        {std::string("A=1\0B=2", 7), {"A|1"}},
        {"", {}},
        {"\r", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_all(c.text), c.pairs) << c.text;
}

TEST(kv_reader, find_looks_from_the_start_without_moving) {
    vk::kv_reader reader("CMD=CHGPWD\nRESULT=OK\n");
    vk::kv_pair first;
    ASSERT_TRUE(reader.next(first));
    std::string value;
    // CMD has already been consumed by next() and is still found. Neither this lookup nor the
    // failed one for PWD moves the position, so the following next() returns RESULT.
    EXPECT_TRUE(reader.find("CMD", value));
    EXPECT_EQ(value, "CHGPWD");
    EXPECT_FALSE(reader.find("PWD", value));
    vk::kv_pair second;
    ASSERT_TRUE(reader.next(second));
    EXPECT_EQ(second.key, "RESULT");
}

class admin : public ::testing::Test {
protected:
    engine_rig rig;
    vk::admin_messages& msgs() { return rig.engine.admin(); }
};

TEST_F(admin, texts_go_out_as_their_commands) {
    msgs().kv_query({"DEVNAME"});
    msgs().network_scan();
    msgs().factory_reset_request();
    // All three frames are in the port as soon as the calls return, in call order and without a
    // step of the rig. The reset's confirm word is written high byte first.
    const std::vector<bytes> expected{
        text_frame(57, "DEVNAME="),
        {0x80, 0x03, 0x38, 0x0A, 0x71},
        frame(3, {0x00, 0x38, vk::factory_reset_confirm >> 8, vk::factory_reset_confirm & 0xFF}),
    };
    EXPECT_EQ(rig.port->sent, expected);
}

TEST_F(admin, command_texts_above_249_characters_are_not_sent) {
    // "K=" takes 2 characters, so a value of 247 makes exactly 249 and 248 makes 250. The frame
    // adds 5 bytes: three before the text and two after it. A text that is too long is reported by
    // the return value alone, without a notice.
    EXPECT_EQ(msgs().send_kv_text({{"K", std::string(247, 'a')}}), vk::kv_send_result::sent);
    EXPECT_EQ(msgs().send_kv_text({{"K", std::string(248, 'a')}}), vk::kv_send_result::too_long);
    ASSERT_EQ(rig.port->sent.size(), 1u);
    EXPECT_EQ(rig.port->sent[0][2], 58);
    EXPECT_EQ(rig.port->sent[0].size(), 249u + 5u);
    EXPECT_TRUE(rig.observer.notices.empty());
}

TEST_F(admin, pairs_are_written_as_lines) {
    using vk::kv_ending;
    // By default the last line has no line break; line_end adds one. Blanks, "=" and non-ASCII
    // characters within a value go out unchanged. Settings use command 58 and queries use 57,
    // where each key is written with an empty value.
    msgs().send_kv_text({{"CMD", "CHGPWD"}, {"PWD", ""}, {"NEWPWD", "a b=c 密码"}});
    msgs().send_kv_text({{"WIFI_MODE", "ap"}, {"AP_SSID", "Stage"}}, kv_ending::line_end);
    msgs().kv_query({"DEVNAME", "FW_VER"});
    msgs().kv_query({"ETH_IP"}, kv_ending::line_end);
    EXPECT_EQ(rig.port->sent, (std::vector<bytes>{
                                  text_frame(58, "CMD=CHGPWD\nPWD=\nNEWPWD=a b=c 密码"),
                                  text_frame(58, "WIFI_MODE=ap\nAP_SSID=Stage\n"),
                                  text_frame(57, "DEVNAME=\nFW_VER="),
                                  text_frame(57, "ETH_IP=\n"),
                              }));
}

// A line break or NUL anywhere in a value, or a key that is empty or holds
// "=", would make the mixer read other settings than the ones written: the
// whole text is refused with a failure notice, in the language shown, and
// nothing is sent.
TEST_F(admin, texts_that_would_read_as_other_settings_are_refused) {
    // The length counts the NUL: 1 + 1 + 12 = 14. Without it the string would end after "a" and be
    // an acceptable value.
    const std::string nul("a\0ETH_DHCP=off", 14);
    // The bad pair also stands in the middle or at the end of a text, to show that the valid pairs
    // before it aren't sent either.
    const std::vector<std::vector<vk::kv_pair>> refused = {
        {{"DEVNAME", "S\nETH_DHCP=off\nETH_IP=10.9.8.7"}},
        {{"DEVNAME", "S\rETH_DHCP=off"}},
        {{"DEVNAME", nul}},
        {{"WIFI_MODE", "ap"}, {"AP_SSID", "Stage"}, {"AP_KEY", "12345678\n"}},
        {{"CMD", "CHGLOCK"}, {"PWD", "\r\n"}, {"LOCK", "ON"}},
        {{"", "x"}},
        {{"ETH_IP=1.2.3.4\nDEVNAME", "x"}},
        {{"A=B", "x"}},
    };
    const std::vector<std::vector<std::string>> refused_queries = {{"DEVNAME\nETH_DHCP"}, {""}};
    vk::tr_init(vk::language_pack);
    for (const char* locale : {"en", "zh-cn"}) {
        vk::tr_set_locale(locale);
        const std::string refusal = std::string(locale) == "en"
                                        ? "Line breaks and NUL characters are not allowed."
                                        : "不能包含换行或空字符.";
        // A new rig for each language keeps the count exact: one notice per refused call, 8 texts
        // and 2 queries, makes 10.
        engine_rig r;
        for (const auto& pairs : refused)
            EXPECT_EQ(r.engine.admin().send_kv_text(pairs), vk::kv_send_result::refused);
        for (const auto& keys : refused_queries)
            EXPECT_EQ(r.engine.admin().kv_query(keys), vk::kv_send_result::refused);
        EXPECT_TRUE(r.port->sent.empty());
        ASSERT_EQ(r.observer.notices.size(), refused.size() + refused_queries.size());
        for (const vk::notice& n : r.observer.notices) {
            EXPECT_EQ(n.level, vk::notice::severity::failure);
            EXPECT_EQ(n.text, refusal);
        }
    }
    // The locale is shared by the whole program, so it is put back for the tests that run
    // afterwards.
    vk::tr_set_locale("en");
}

TEST_F(admin, network_query_sends_three_queries_in_order) {
    msgs().network_query();
    ASSERT_EQ(rig.port->sent.size(), 3u);
    const char* starts[] = {"ETH_DHCP=", "AP_SSID=", "WIFI_MODE="};
    for (size_t i = 0; i < 3; ++i) {
        const bytes& f = rig.port->sent[i];
        EXPECT_EQ(f[2], 57);
        // Cutting 3 bytes in front and 2 at the end leaves the text. rfind from position 0 returns
        // 0 only if the text starts with the key, so the keys after the first are not fixed here.
        EXPECT_EQ(std::string(f.begin() + 3, f.end() - 2).rfind(starts[i], 0), 0u);
    }
}

TEST_F(admin, answer_pairs_reach_system_and_network_pages) {
    // The name "unnamed" is replaced by VK-M50, which is both sent to the mixer and shown. The
    // observer hears the lines in the order of the text, and FW_BUILD causes no call.
    msgs().on_kv_answer("DEVNAME = unnamed \r\nFW_VER=1.2\nFW_BUILD=77\nETH_IP=10.0.0.2\n");
    EXPECT_EQ(rig.port->sent, std::vector<bytes>{text_frame(58, "DEVNAME=VK-M50")});
    EXPECT_EQ(rig.observer.calls,
              (std::vector<std::string>{"devname VK-M50", "fw 1.2", "net key ETH_IP=10.0.0.2"}));
}

TEST_F(admin, named_device_is_shown_as_it_is) {
    msgs().on_kv_answer("DEVNAME=Stage left");
    EXPECT_TRUE(rig.port->sent.empty());
    EXPECT_EQ(rig.observer.calls, std::vector<std::string>{"devname Stage left"});
}

// Each result answers the request sent before it: the command text, or the
// factory reset.
struct result_case {
    const char* request; // null: the factory reset
    std::string text;
    std::string notice; // empty: none
    // This and duration_ms are compared only in rows with a notice; elsewhere their values have no
    // effect.
    bool success;
    uint32_t duration_ms;
    std::string follow_up; // empty: none
};

// The notices are written as translation keys and compared after tr(). A failed CHGLOCK is told
// while a successful one stays silent. A result without CMD that holds network settings is passed
// on as its whole text, line break included.
const result_case result_cases[] = {
    {"CMD=CHGPWD\nPWD=a\nNEWPWD=b", "CMD=CHGPWD\nRESULT=OK", "修改密码成功!", true, 1500,
     "password form closed"},
    {"CMD=CHGPWD\nPWD=a\nNEWPWD=b", "CMD=CHGPWD\nRESULT=ERR", "修改密码失败!", false, 1500, ""},
    {"CMD=CHGLOCK\nPWD=a\nLOCK=ON", "CMD=CHGLOCK\nRESULT=ERR", "fail!", false, 1500, ""},
    {"CMD=CHGLOCK\nPWD=a\nLOCK=ON", "CMD=CHGLOCK\nRESULT=OK", "", false, 0, ""},
    {nullptr, "CMD=RESET\nRESULT=OK", "出厂设置已成功恢复! 设备将自动重新启动.", true, 5000,
     "factory reset done"},
    // A refused reset is told, so the dialog's progress stops.
    {nullptr, "CMD=RESET\nRESULT=ERR", "恢复出厂设置失败!", false, 1500, "factory reset failed"},
    {"CMD=OTHER", "CMD=OTHER\nRESULT=OK", "", false, 0, ""},
    {"ETH_DHCP=on\nETH_IP=10.0.0.2\n", "ETH_IP=10.0.0.2\n", "", 0, 0,
     "net result ETH_IP=10.0.0.2\n"},
    {"DEVNAME=x", "DEVNAME=x", "", false, 0, ""},
};

// Sends a request written as the text it becomes on the wire.
void send_text_request(vk::admin_messages& admin, const std::string& text) {
    vk::kv_reader reader(text);
    std::vector<vk::kv_pair> pairs;
    vk::kv_pair pair;
    while (reader.next(pair))
        pairs.push_back(pair);
    const bool line_end = !text.empty() && text.back() == '\n';
    admin.send_kv_text(pairs, line_end ? vk::kv_ending::line_end : vk::kv_ending::last_value);
}

void send_request(vk::admin_messages& admin, const result_case& c) {
    if (c.request == nullptr)
        admin.factory_reset_request();
    else
        send_text_request(admin, c.request);
}

TEST_F(admin, command_results) {
    vk::tr_init(vk::language_pack);
    vk::tr_set_locale("en");
    for (const auto& c : result_cases) {
        // Each row starts with nothing waiting and no notices, so a request left over from one row
        // can't answer for the next.
        engine_rig r;
        send_request(r.engine.admin(), c);
        r.engine.admin().on_kv_result(c.text);
        if (c.notice.empty()) {
            EXPECT_TRUE(r.observer.notices.empty()) << c.text;
        } else {
            ASSERT_EQ(r.observer.notices.size(), 1u) << c.text;
            const vk::notice& n = r.observer.notices[0];
            EXPECT_EQ(n.text, std::string(vk::tr(c.notice.c_str()))) << c.text;
            EXPECT_EQ(n.level,
                      c.success ? vk::notice::severity::success : vk::notice::severity::failure);
            EXPECT_EQ(n.duration_ms, c.duration_ms);
        }
        EXPECT_EQ(r.observer.heard(c.follow_up), !c.follow_up.empty()) << c.text;
    }
}

// A result nobody asked for, or more results than requests, or the result of
// another command, shows nothing and completes nothing.
TEST_F(admin, results_are_acted_on_only_while_their_request_waits) {
    // Without a request, even the rows that normally close a form or report a reset must leave the
    // observer uncalled.
    for (const auto& c : result_cases) {
        engine_rig r;
        r.engine.admin().on_kv_result(c.text);
        EXPECT_TRUE(r.observer.calls.empty()) << c.text;
    }
    send_text_request(msgs(), "CMD=CHGLOCK\nPWD=a\nLOCK=ON");
    // The results of CHGPWD and RESET don't match the waiting CHGLOCK and don't use it up either.
    // The first CHGLOCK result then gives the single notice, and the second finds nothing waiting.
    msgs().on_kv_result("CMD=CHGPWD\nRESULT=OK");
    msgs().on_kv_result("CMD=RESET\nRESULT=OK");
    msgs().on_kv_result("CMD=CHGLOCK\nRESULT=ERR");
    msgs().on_kv_result("CMD=CHGLOCK\nRESULT=ERR");
    EXPECT_EQ(rig.observer.notices.size(), 1u); // the one awaited CHGLOCK
    EXPECT_FALSE(rig.observer.heard("password form closed"));
    EXPECT_FALSE(rig.observer.heard("factory reset done"));
    // Letting the mixer go forgets what was awaited.
    msgs().factory_reset_request();
    msgs().forget_pending();
    msgs().on_kv_result("CMD=RESET\nRESULT=OK");
    EXPECT_FALSE(rig.observer.heard("factory reset done"));
}

TEST_F(admin, received_texts_end_at_the_crc) {
    // The request is needed for the notice expected below, since a CHGLOCK result is ignored
    // unless one waits. The answer "NO" counts as a failure just as "ERR" does.
    send_text_request(msgs(), "CMD=CHGLOCK\nPWD=a\nLOCK=ON");
    rig.receive(text_frame(57, "FW_VER=2.0"));
    rig.receive(text_frame(58, "CMD=CHGLOCK\nRESULT=NO"));
    rig.step();
    EXPECT_TRUE(rig.observer.heard("fw 2.0"));
    EXPECT_EQ(rig.observer.notices.size(), 1u);
}

} // namespace
