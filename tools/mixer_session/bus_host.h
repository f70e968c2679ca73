// A stand-in bus page for the tests and screenshots of the bus sends overlay
// while the program has no output page: registered under the output page's
// id, it holds the overlay in an inner switcher and passes leave,
// param_changed and channel_name on to it, as a bus page does, and the
// services' return_to_bus comes back to it with the overlay shown again.
// It hosts any bus, outputs and effects alike.
#pragma once

#include "ui/page_view.h"

namespace vk {

class chinfo_view;
class overlay_switcher;
class page_registry;

class bus_host_view : public page_view {
public:
    static constexpr int page = page_output;
    static constexpr const char* name = "output";

    bus_host_view(page_services& s, QWidget* host);

    void leave() override;
    void param_changed(uint16_t id, uint16_t value, bool pushed) override;
    void channel_name(int strip, const char* text) override;

    overlay_switcher* overlay() const { return overlay_; }

private:
    overlay_switcher* overlay_ = nullptr;
};

// Registers the stand-in in `registry` (in place of the output page) and
// points s.return_to_bus at it.
void bus_host_install(page_registry& registry, page_services& s);

// Shows the stand-in in the root switcher and in it the sends overlay of bus
// (kind, n); the overlay, or null when the stand-in is not installed.
chinfo_view* bus_host_open(int kind, int n);

} // namespace vk
