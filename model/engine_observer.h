// The shown page as the engine reaches it: the parameters and names it shows,
// which page it is, and the panel keys and encoder turns meant for it. Every
// operation does nothing by default. Everything else the engine reports is an
// event of model/engine_events.h.
#pragma once

#include <cstdint>
#include <string>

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

class engine_observer {
public:
    virtual ~engine_observer() = default;

    // A parameter changed: pushed is true for values the mixer pushed, false
    // for answers to reads and local changes.
    virtual void param_changed(uint16_t /*id*/, uint16_t /*value*/, bool /*pushed*/) {}
    // The mixer reported a channel name (strip 0 ... 63) or a mode name (1 ... 16).
    virtual void channel_name(int /*strip*/, const std::string& /*text*/) {}
    virtual void mode_name(int /*mode*/, const std::string& /*text*/) {}
    // The id of the page shown in the root switcher, or panel_page_none.
    virtual int current_page() { return panel_page_none; }

    // False while something on screen covers the shown page (a dialog, a
    // popup, a panel, the text entry, the unlock form): panel keys meant for
    // the page and the encoders, the wheel among them, then do nothing. The
    // panel's scene and page keys still act.
    virtual bool page_takes_input() { return true; }
    virtual void show_page(int /*id*/, int /*argument*/) {}
    // Key codes from 8 on and encoder turns for the shown page.
    virtual void page_key(uint32_t /*key*/) {}
    virtual void page_encoder(int /*encoder*/, int /*steps*/) {}
};

} // namespace vk
