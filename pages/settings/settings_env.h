// What the settings pages need beyond the page services: the engine's clock
// (for the scene transfers), the scene file dialogs, the language and recall
// preview settings of nativecfg.ini, and the password, lock and factory-reset
// dialogs. The shell
// fills one record and keeps it for the run; tests make their own.
#pragma once

#include <functional>
#include <string>

namespace vk {

class clock_source;
class scene_file_dialogs;

// The dialogs of the system view's three buttons. Until the lock and password
// pages exist, the buttons open nothing.
class system_dialogs {
public:
    virtual ~system_dialogs() = default;
    virtual void change_password_open() = 0;
    virtual void lock_open() = 0; // in lock mode
    virtual void factory_reset_open() = 0;
    // The system view is entered: the change-password and factory-reset
    // dialogs close when they are shown.
    virtual void close_on_enter() = 0;
};

struct settings_env {
    clock_source* clock = nullptr;
    // Read at each use, so a test may put its own in.
    scene_file_dialogs* dialogs = nullptr;
    system_dialogs* system = nullptr;
    // LANG of nativecfg.ini: the stored value (or the system's default) and
    // the write, false when the file could not be written.
    std::function<std::string()> read_lang;
    std::function<bool(const std::string&)> write_lang;
    // RECALL_PREVIEW of nativecfg.ini: whether a scene call shows what it
    // would change first (on when unset), and its write, false on failure.
    std::function<bool()> read_recall_preview;
    std::function<bool(bool)> write_recall_preview;
};

} // namespace vk
