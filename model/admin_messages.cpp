/*
 * Carries administration traffic both ways between the mixer link and the event sink. Outgoing
 * key=value texts are all built and checked in one private sender, which records commands, but not
 * queries, as awaiting a result. Incoming answers to queries are forwarded pair by pair, while a
 * command's result must first match a waiting request before it raises a notice or event. The
 * factory reset leaves as a parameter write, yet its result comes back through the same path as
 * the command texts.
 */
#include "model/admin_messages.h"
#include "model/frame_command.h"

#include <vector>

#include "model/engine_events.h"
#include "model/frame_send.h"
#include "model/kv_reader.h"
#include "model/translation.h"

namespace vk {

namespace {

constexpr uint32_t result_notice_ms = 1500;
constexpr uint32_t reset_notice_ms = 5000;
constexpr uint32_t refusal_notice_ms = 3000;

// Each row goes out as one query text of its own, so a row must stay within kv_text_max once
// written; a longer one is not sent.
const std::vector<std::string> network_queries[] = {
    {"ETH_DHCP", "ETH_IP", "ETH_NETMASK", "ETH_GATEWAY", "ETH_DNS"},
    {"AP_SSID", "AP_KEY", "STA_SSID", "STA_KEY", "APIP", "DOMAIN"},
    {"WIFI_MODE", "WIFI_DHCP", "WIFI_IP", "WIFI_NETMASK", "WIFI_GATEWAY", "WIFI_DNS", "WIFI_STATE"},
};

const char* const unnamed_device = "unnamed";
const char* const default_device_name = "VK-M50";

int send_text(dev_link& link, uint8_t cmd, const std::string& text) {
    return send_frame(link, cmd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool starts_with(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

admin_messages::admin_messages(dev_link& link, engine_events& events)
    : link_(link), events_(events) {}

kv_send_result admin_messages::kv_query(const std::vector<std::string>& keys, kv_ending ending) {
    std::vector<kv_pair> pairs;
    for (const std::string& key : keys)
        pairs.push_back({key, {}});
    return send_pairs(cmd_kv_query, pairs, ending);
}

kv_send_result admin_messages::send_kv_text(const std::vector<kv_pair>& pairs, kv_ending ending) {
    return send_pairs(cmd_kv_command, pairs, ending);
}

// The checks run before anything is sent or counted, so a text that fails leaves no request
// waiting. Only a refused text posts a notice; for one that is too long the caller has just the
// return value. A text of 249 characters goes out, one of 250 does not.
kv_send_result admin_messages::send_pairs(uint8_t cmd, const std::vector<kv_pair>& pairs,
                                          kv_ending ending) {
    std::string text;
    if (!kv_text_write(pairs, ending, text)) {
        post("不能包含换行或空字符.", false, refusal_notice_ms);
        return kv_send_result::refused;
    }
    if (text.size() > kv_text_max) return kv_send_result::too_long;
    send_text(link_, cmd, text);
    // Queries are left out because on_kv_answer takes their answers without asking pending_.
    if (cmd == cmd_kv_command) pending_.text_sent(text);
    return kv_send_result::sent;
}

void admin_messages::network_query() {
    for (const std::vector<std::string>& keys : network_queries)
        kv_query(keys, kv_ending::line_end);
}

void admin_messages::network_scan() {
    send_frame(link_, cmd_network_list, nullptr, 0);
}

// No key=value text passes through send_pairs here, so the request has to be recorded by hand for
// on_kv_result to accept the "RESET" result.
void admin_messages::factory_reset_request() {
    param_send_now(link_, factory_reset_id, factory_reset_confirm);
    pending_.reset_sent();
}

// With count 3 and the bytes "A", NUL, "B", the loop yields "A" and "B" and stops at the end of
// the bytes. Two NULs in a row give an empty name, which keeps its place in the list. A count of 0
// still reports an empty list.
void admin_messages::on_network_list(int count, const uint8_t* texts, size_t len) {
    std::vector<std::string> names;
    size_t pos = 0;
    while (static_cast<int>(names.size()) < count && pos < len) {
        std::string name;
        while (pos < len && texts[pos] != 0)
            name.push_back(static_cast<char>(texts[pos++]));
        // After a last name without terminator this steps to len + 1, which the loop's pos < len
        // test still ends on.
        ++pos; // the terminator
        names.push_back(std::move(name));
    }
    events_.network_list(names);
}

void admin_messages::on_kv_answer(const std::string& text) {
    kv_reader reader(text);
    kv_pair pair;
    while (reader.next(pair)) {
        if (pair.key == "DEVNAME") {
            if (pair.value == unnamed_device) {
                // The default name is written to the mixer and also reported below at once,
                // without waiting for the result, which on_kv_result skips.
                send_kv_text({{"DEVNAME", default_device_name}});
                pair.value = default_device_name;
            }
            events_.device_name(pair.value);
        } else if (pair.key == "FW_VER") {
            events_.firmware_version(pair.value);
        } else if (pair.key != "FW_BUILD") {
            // Any key not named above is passed on as a network setting; FW_BUILD is dropped.
            events_.network_key(pair.key, pair.value);
        }
    }
}

void admin_messages::post(const char* text, bool success, uint32_t duration_ms) {
    events_.notice(
        {success ? notice::severity::success : notice::severity::failure, tr(text), duration_ms});
}

void admin_messages::on_kv_result(const std::string& text) {
    const kv_reader reader(text);
    std::string cmd;
    const bool has_cmd = reader.find("CMD", cmd);
    // This must come before take(): device-name texts are never counted, so with an empty cmd
    // their result would use up the place of a waiting settings request.
    if (!has_cmd && starts_with(text, "DEVNAME")) return;
    // A result nobody asked for (an old one, or one of another client's)
    // shows nothing and completes nothing.
    if (!pending_.take(cmd)) return;
    if (!has_cmd) {
        events_.network_result(text);
        return;
    }
    std::string result;
    // A result without a RESULT key counts as a failure.
    const bool ok = reader.find("RESULT", result) && result == "OK";
    if (cmd == "CHGPWD") {
        if (ok) {
            post("修改密码成功!", true, result_notice_ms);
            events_.password_changed();
        } else {
            post("修改密码失败!", false, result_notice_ms);
        }
    } else if (cmd == "CHGLOCK") {
        // A successful lock change shows nothing.
        if (!ok) post("fail!", false, result_notice_ms);
    } else if (cmd == "RESET") {
        if (ok) {
            post("出厂设置已成功恢复! 设备将自动重新启动.", true, reset_notice_ms);
            events_.factory_reset_done();
        } else {
            // Told, so the dialog's progress does not count on for good.
            post("恢复出厂设置失败!", false, result_notice_ms);
            events_.factory_reset_failed();
        }
    }
}

} // namespace vk
