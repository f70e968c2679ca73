/*
 * Holds the settings as a map whose set of keys is fixed by reset(); later calls change values but
 * add no key. A command text is parsed into pairs and routed by its CMD pair, or applied as plain
 * settings when it has none. The lock state is not kept here: the caller passes it in and gets
 * back a lock request along with the answer text.
 */
#include "tools/sim/admin_settings.h"

#include <utility>

#include "link/frame_codec.h"
#include "tools/sim/kv_text.h"

namespace vk::sim {

namespace {

// Every key the mixer keeps, with its value after a factory reset. Addresses
// are loopback ones so nothing shown by a client ever points outside the machine.
const std::pair<const char*, const char*> key_defaults[] = {
    {"FW_VER", "1.2.6-sim"},
    {"FW_BUILD", "20240601"},
    {"ETH_DHCP", "on"},
    {"ETH_IP", "127.0.0.1"},
    {"ETH_NETMASK", "255.0.0.0"},
    {"ETH_GATEWAY", "127.0.0.1"},
    {"ETH_DNS", "127.0.0.1"},
    {"AP_SSID", "VK-M50"},
    {"AP_KEY", "12345678"},
    {"STA_SSID", ""},
    {"STA_KEY", ""},
    {"APIP", "127.0.0.1"},
    {"DOMAIN", "vkm50.local"},
    {"WIFI_MODE", "ap"},
    {"WIFI_DHCP", "on"},
    {"WIFI_IP", "0.0.0.0"},
    {"WIFI_NETMASK", "0.0.0.0"},
    {"WIFI_GATEWAY", "0.0.0.0"},
    {"WIFI_DNS", "0.0.0.0"},
    {"WIFI_STATE", "down"},
};

// Keys a client reads but never sets directly.
bool is_read_only(std::string_view key) {
    // apply_settings() checks this, but set() does not, so a direct call to set() can still change
    // these keys.
    return key == "FW_VER" || key == "FW_BUILD" || key == "WIFI_STATE";
}

// value() returns a reference, so an unknown key needs a string that outlives the call.
const std::string empty_text;

} // namespace

std::string command_result(std::string_view cmd, bool ok) {
    return "CMD=" + std::string(cmd) + "\nRESULT=" + (ok ? "OK" : "ERR") + "\n";
}

// Members are initialised in the order of their declaration, and defaults_ comes before networks_,
// so it is filled when networks_ copies from it. The parameter has been moved from by then.
admin_settings::admin_settings(admin_defaults defaults)
    : defaults_(std::move(defaults)), networks_(defaults_.networks) {
    reset();
}

void admin_settings::reset() {
    values_.clear();
    for (const auto& [key, value] : key_defaults)
        values_[key] = value;
    // Not in the table because its value comes from the caller. Without this entry set() would
    // refuse DEVNAME as unknown.
    values_["DEVNAME"] = defaults_.device_name;
    password_ = defaults_.password;
}

const std::string& admin_settings::value(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? empty_text : it->second;
}

bool admin_settings::set(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it == values_.end()) return false;
    it->second = std::string(value);
    return true;
}

std::vector<std::string> admin_settings::answer(std::string_view query) const {
    // Starts with one empty text so that back() is valid from the first line on.
    std::vector<std::string> texts(1);
    for (const kv_pair& p : kv_parse(query)) {
        const auto it = values_.find(p.key);
        if (it == values_.end()) continue;
        const std::string line = p.key + "=" + it->second + "\n";
        // A line is never split over two texts; one that fills the payload exactly still fits.
        if (texts.back().size() + line.size() > frame_payload_max) texts.emplace_back();
        texts.back() += line;
    }
    // If no key was known, the result is an empty list, not one empty text.
    if (texts.back().empty()) texts.pop_back();
    return texts;
}

admin_result admin_settings::command(std::string_view text, bool locked) {
    const std::vector<kv_pair> pairs = kv_parse(text);
    const std::string* cmd = kv_find(pairs, "CMD");
    // A locked mixer takes nothing but the lock commands.
    if (!cmd) return locked ? admin_result{"RESULT=ERR\n"} : apply_settings(pairs);
    if (*cmd == "CHGPWD")
        return locked ? admin_result{command_result(*cmd, false)} : change_password(pairs);
    // Passed on even while locked, since this is the command that can unlock.
    if (*cmd == "CHGLOCK") return change_lock(pairs);
    if (*cmd == "FORCELOCK") {
        const std::string* lock = kv_find(pairs, "LOCK");
        const bool ok = lock && *lock == "ON";
        // LOCK=OFF answers ERR here. On a mixer that is already locked, ON answers OK but makes no
        // request.
        return {command_result(*cmd, ok), ok && !locked ? lock_request::lock : lock_request::none};
    }
    return {command_result(*cmd, false)};
}

admin_result admin_settings::change_password(const std::vector<kv_pair>& pairs) {
    const std::string* current = kv_find(pairs, "PWD");
    const std::string* next = kv_find(pairs, "NEWPWD");
    // Both keys must be present and PWD must match, otherwise the old password stays.
    const bool ok = current && next && *current == password_;
    if (ok) password_ = *next;
    return {command_result("CHGPWD", ok)};
}

admin_result admin_settings::change_lock(const std::vector<kv_pair>& pairs) {
    const std::string* pwd = kv_find(pairs, "PWD");
    const std::string* lock = kv_find(pairs, "LOCK");
    // A LOCK word other than ON or OFF fails even with the right password, so the choice below has
    // just two cases.
    const bool known = lock && (*lock == "ON" || *lock == "OFF");
    const bool ok = known && pwd && *pwd == password_;
    admin_result result{command_result("CHGLOCK", ok)};
    // On failure the request keeps its default, none.
    if (ok) result.lock = *lock == "ON" ? lock_request::lock : lock_request::unlock;
    return result;
}

admin_result admin_settings::apply_settings(const std::vector<kv_pair>& pairs) {
    // Echo the keys that were set (never a secret), so a device-name change is
    // answered with a text that begins with "DEVNAME".
    std::string text;
    // Kept apart from the text, because setting just a secret key echoes nothing and must still
    // answer OK.
    bool any = false;
    for (const kv_pair& p : pairs) {
        // The order matters: set() does the actual change, and the short circuit keeps it from
        // running for read-only keys. One accepted key is enough for OK: DEVNAME=A with FW_VER=2
        // answers "DEVNAME=A" and "RESULT=OK", and FW_VER stays as it was.
        if (is_read_only(p.key) || !set(p.key, p.value)) continue;
        any = true;
        if (!kv_is_secret(p.key)) text += p.key + "=" + p.value + "\n";
    }
    text += any ? "RESULT=OK\n" : "RESULT=ERR\n";
    return {text};
}

} // namespace vk::sim
