/*
 * Keeps a count of outstanding requests per command name, with the empty name standing for
 * settings texts, so two equal requests accept two results and a third is turned away.
 */
#include "model/admin_pending.h"

#include "model/kv_reader.h"

namespace vk {

namespace {

const char* const device_name_key = "DEVNAME";
const char* const reset_command = "RESET";

} // namespace

void admin_pending::text_sent(const std::string& text) {
    std::string cmd;
    if (kv_reader(text).find("CMD", cmd)) {
        ++waiting_[cmd];
        return;
    }
    if (text.rfind(device_name_key, 0) == 0) return;
    ++waiting_[std::string()];
}

void admin_pending::reset_sent() {
    ++waiting_[reset_command];
}

bool admin_pending::take(const std::string& cmd) {
    const auto it = waiting_.find(cmd);
    if (it == waiting_.end()) return false;
    // Erasing at zero keeps every stored count at 1 or more, so finding an entry is proof enough
    // that a request waits.
    if (--it->second == 0) waiting_.erase(it);
    return true;
}

} // namespace vk
