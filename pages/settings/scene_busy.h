// The busy overlay as the scenes page's operations share it: a call or save
// and a transfer each hold it with their own message. It stays up while
// either holds it, shows the message of the one that set it last, and
// hides when the last lets go, so one ending never uncovers the other.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace vk {

class scene_busy {
public:
    enum owner { mode_command, transfer, owner_count };

    // Shows the overlay in front with `text` in `color` (RGB565).
    void hold(owner o, const QString& text, uint16_t color);
    void release(owner o);
    bool held() const;
    bool held_by(owner o) const { return holds_[o].held; }
    // Empties the message while no one holds the overlay.
    void clear_idle_message();

private:
    struct hold_state {
        bool held = false;
        QString text;
        uint16_t color = 0;
    };
    void show(const hold_state& h);

    std::array<hold_state, owner_count> holds_{};
};

} // namespace vk
