// Everything the user interface hears from the protocol engine, the
// administration messages and the panel keys. Every operation does nothing by
// default, so an implementation overrides only what it shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vk {

// Page numbers of the root switcher that the panel keys and lights refer to.
enum panel_page : int {
    panel_page_home = 0,
    panel_page_layer = 1,
    panel_page_player = 6,
    panel_page_setting = 7,
};

// current_page() when no page is shown.
constexpr int panel_page_none = -1;

// A transient message on top of the surface.
struct toast_request {
    const char* text; // already translated
    uint16_t color;   // RGB565
    uint32_t duration_ms;
    int font_px;
    bool modal; // blocks clicks while it shows
};

class engine_observer {
public:
    virtual ~engine_observer() = default;

    // ---- the shown page ----
    // A parameter changed: pushed is true for values the mixer pushed, false
    // for answers to reads and local changes.
    virtual void param_changed(uint16_t /*id*/, uint16_t /*value*/, bool /*pushed*/) {}
    // The mixer reported a channel name (strip 0 ... 63) or a mode name (1 ... 16).
    virtual void channel_name(int /*strip*/, const std::string& /*text*/) {}
    virtual void mode_name(int /*mode*/, const std::string& /*text*/) {}
    // The id of the page shown in the root switcher, or panel_page_none.
    virtual int current_page() { return panel_page_none; }

    // ---- navigation bar ----
    // A fader level (value type 14) of channel (kind, n) changed.
    virtual void nav_fader(int /*kind*/, int /*n*/, double /*value*/) {}

    // ---- overlays and messages ----
    // The mixer answered with a foreign identity: cover the screen with `text`.
    virtual void identity_blocked(const char* /*text*/) {}
    // The first full read is complete: close the loading overlay.
    virtual void loading_overlay_close() {}
    virtual void toast(const toast_request& /*request*/) {}
    // The mixer confirmed the recall of mode n; the table still holds the
    // values from before it (the full read of the new ones starts next).
    virtual void mode_recall_confirmed(int /*mode*/) {}

    // ---- settings pages ----
    // The mixer's lock state changed (id 2291 non-zero: locked); the engine
    // has already held back or released the panel keys, encoders and meters.
    virtual void lock_state_changed(bool /*locked*/) {}
    virtual void system_device_name(const std::string& /*name*/) {}
    virtual void system_firmware_version(const std::string& /*version*/) {}
    // Network names from a scan, in order.
    virtual void network_list(const std::vector<std::string>& /*names*/) {}
    // A key of a key=value answer that the system page does not take.
    virtual void network_key(const std::string& /*key*/, const std::string& /*value*/) {}
    // A command result without a CMD key (network settings saved).
    virtual void network_result(const std::string& /*text*/) {}
    virtual void password_form_close() {}
    virtual void factory_reset_done() {}
    // The mixer refused the factory reset.
    virtual void factory_reset_failed() {}
    // Every write was acknowledged or dropped: the channel copy page is no longer busy.
    virtual void channel_copy_idle() {}

    // ---- mixer pages ----
    // Every channel name has arrived: the overview and layer pages redraw their strip names.
    virtual void strip_names_refresh() {}
    // The mixer changed the headphone level while the table is loaded.
    virtual void output_page_refresh() {}

    // ---- panel keys and encoders ----
    // False while something on screen covers the shown page (a dialog, a
    // popup, a panel, the text entry, the unlock form): panel keys meant for
    // the page and the encoders, the wheel among them, then do nothing. The
    // panel's scene and page keys still act.
    virtual bool page_takes_input() { return true; }
    virtual void show_page(int /*id*/, int /*argument*/) {}
    // The layer page is shown: switch it to its next layer.
    virtual void layer_page_next_layer() {}
    // Key codes from 8 on and encoder turns, for the layer page (when it
    // exists) and for the shown page.
    virtual void layer_page_key(uint32_t /*key*/) {}
    virtual void page_key(uint32_t /*key*/) {}
    virtual void layer_page_encoder(int /*encoder*/, int /*steps*/) {}
    virtual void page_encoder(int /*encoder*/, int /*steps*/) {}
    // A panel scene key asks the scenes page to recall or save mode index + 1
    // (index 0 ... 3); true when it accepted and started the operation.
    virtual bool scene_recall_step(int /*index*/) { return false; }
    virtual bool scene_save_step(int /*index*/) { return false; }
};

} // namespace vk
