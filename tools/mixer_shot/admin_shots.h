// The pictures of the network view, the system view's dialogs and the
// channel copy view, for vkm50-mixer-shot.
#pragma once

#include <string>
#include <vector>

namespace vk {
class mixer_session;
}

namespace vk::shot {

// The simulator's control commands that fill the network settings with the
// widest texts they take (all addresses on loopback) and the scan list with
// long names.
std::vector<std::string> admin_scene_commands(const std::string& lang);

// Writes DIR/settings_network_LANG.png (wired fixed, access point),
// settings_network_picker_LANG.png (station, picker open),
// dialog_password_LANG.png, dialog_lock_LANG.png, dialog_unlock_LANG.png,
// dialog_reset_LANG.png, dialog_reset_progress_LANG.png, notice_fail_LANG.png
// and notice_ok_LANG.png (the toasts of a refused and a taken password
// change) and settings_copy_LANG.png. False when a picture cannot be made.
bool admin_shots(mixer_session& session, const std::string& dir, const std::string& lang);

} // namespace vk::shot
