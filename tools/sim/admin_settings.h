// The settings that travel as KEY=VALUE texts: device name, firmware version,
// wired and wireless network set-up, the password and the networks a scan finds.
// Queries are answered from here; commands change the settings and produce the
// result text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/kv_text.h"

namespace vk::sim {

struct admin_defaults {
    std::string device_name = "VK-M50 SIM";
    std::string password;
    std::vector<std::string> networks = {"Studio", "Stage-5G", "Café Wi-Fi", "排练室"};
};

enum class lock_request { none, lock, unlock };

struct admin_result {
    std::string text;
    lock_request lock = lock_request::none;
};

class admin_settings {
public:
    explicit admin_settings(admin_defaults defaults);

    // Answer texts for a query (keys with empty values): one KEY=VALUE line per
    // known key, split into texts that each fit one frame. Unknown keys are left out.
    std::vector<std::string> answer(std::string_view query) const;
    // Carries out a command text: "CMD=CHGPWD", "CMD=CHGLOCK", "CMD=FORCELOCK", or
    // plain settings. `locked` is the mixer's current lock state: while locked
    // only the lock commands are carried out, the others answer RESULT=ERR.
    admin_result command(std::string_view text, bool locked);

    const std::string& value(std::string_view key) const;
    // Sets a known key; false for keys the mixer does not have.
    bool set(std::string_view key, std::string_view value);
    const std::string& password() const { return password_; }
    void set_password(std::string text) { password_ = std::move(text); }
    const std::vector<std::string>& networks() const { return networks_; }
    // The networks the next scans find.
    void set_networks(std::vector<std::string> names) { networks_ = std::move(names); }

    // Back to the values of a fresh start.
    void reset();

private:
    admin_result change_password(const std::vector<kv_pair>& pairs);
    admin_result change_lock(const std::vector<kv_pair>& pairs);
    admin_result apply_settings(const std::vector<kv_pair>& pairs);

    admin_defaults defaults_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string password_;
    std::vector<std::string> networks_;
};

// The result text of a command: "CMD=<cmd>\nRESULT=OK\n" or RESULT=ERR.
std::string command_result(std::string_view cmd, bool ok);

} // namespace vk::sim
