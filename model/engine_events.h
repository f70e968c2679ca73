// What the engine tells whoever listens, besides the shown page's parameters
// (model/engine_observer.h): facts about the mixer, the link and the user's
// requests. The engine says what happened; a listener decides what to show.
// Listeners connect to the signals they need and keep the scoped connections
// as members (base/signal.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/signal.h"

namespace vk {

// A message for the user about a result of the mixer or a refused request.
struct notice {
    enum class severity { success, failure };
    severity level;
    std::string text; // already translated
    uint32_t duration_ms;
};

// A scene key of the panel: call, or (held) save, scene index + 1 (index
// 0 ... 3). The listener that runs scene calls sets `accepted` when it
// started the operation; the panel then blinks the key.
struct scene_key_press {
    int index;
    bool save;
    bool accepted = false;
};

struct engine_events {
    // ---- the mixer ----
    // DEVNAME and FW_VER of a key=value answer.
    signal<const std::string&> device_name;
    signal<const std::string&> firmware_version;
    // The mixer's lock state changed (id 2291 non-zero: locked); the engine
    // has already held back or released the panel keys, encoders and meters.
    signal<bool> lock_changed;
    // The mixer confirmed the recall of mode n; the table still holds the
    // values from before it (the full read of the new ones starts next).
    signal<int> recall_confirmed;
    // The mixer pushed a new headphone level while the table is loaded.
    signal<> headphone_level;
    // A fader level (value type 14) of channel (kind, n) changed, in dB.
    signal<int, int, double> fader_level;
    // The mixer answered with a foreign identity; `text` says so.
    signal<const char*> identity_refused;

    // ---- the link and the engine's work ----
    // The supervisor found the link up (heartbeat answered) or lost it.
    signal<bool> link_online;
    // A full read of the table is complete ("read finished!").
    signal<> read_finished;
    // Every write was acknowledged or dropped.
    signal<> writes_idle;
    // Every channel name asked for has arrived or was given up.
    signal<> names_complete;

    // ---- answers to administration messages ----
    signal<const vk::notice&> notice;
    // Network names of a scan, in order.
    signal<const std::vector<std::string>&> network_list;
    // A key of a key=value answer besides DEVNAME, FW_VER and FW_BUILD.
    signal<const std::string&, const std::string&> network_key;
    // A command result without a CMD key (network settings saved).
    signal<const std::string&> network_result;
    // The mixer took the new password.
    signal<> password_changed;
    signal<> factory_reset_done;
    signal<> factory_reset_failed;

    // ---- the panel ----
    // Keys from 8 on and encoder turns while the page takes input; the shown
    // page hears them too (engine_observer::page_key), unless it is the
    // layer page.
    signal<uint32_t> panel_key;
    signal<int, int> panel_encoder;
    // The layer key while the layer page is shown: its next layer.
    signal<> next_layer;
    signal<scene_key_press&> scene_key;
};

} // namespace vk
