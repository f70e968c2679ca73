// The program's engine observer: the UI observer plus the navigation bar's
// mini faders and the overlays the engine opens and closes.
#pragma once

#include "ui/ui_observer.h"

namespace vk {

class shell_observer : public ui_observer {
public:
    void nav_fader(int kind, int n, double value) override;
    void identity_blocked(const char* text) override;
    void loading_overlay_close() override;
};

} // namespace vk
