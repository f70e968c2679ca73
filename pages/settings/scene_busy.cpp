/*
 * Keeps a message and colour per owner and redraws the shared label and overlay from them on each
 * hold and release.
 */
#include "pages/settings/scene_busy.h"

#include "ui/shell/busy_overlay.h"
#include "ui/widgets/widget_style.h"

namespace vk {

void scene_busy::show(const hold_state& h) {
    if (QLabel* label = busy_label()) {
        label->setText(h.text);
        set_text_color(label, h.color);
    }
    busy_overlay_show();
}

void scene_busy::hold(owner o, const QString& text, uint16_t color) {
    holds_[o] = {true, text, color};
    show(holds_[o]);
}

void scene_busy::release(owner o) {
    holds_[o].held = false;
    // If mode_command lets go while transfer still holds, the label returns to the transfer's text
    // and colour, which its slot kept.
    for (const hold_state& h : holds_)
        if (h.held) return show(h);
    busy_overlay_hide();
}

bool scene_busy::held() const {
    for (const hold_state& h : holds_)
        if (h.held) return true;
    return false;
}

void scene_busy::clear_idle_message() {
    if (held()) return;
    if (QLabel* label = busy_label()) label->clear();
}

} // namespace vk
