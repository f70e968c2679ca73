// The headphone level popup: a box centred on its parent reading
// "耳机音量: <level>" for two seconds after the mixer changed the headphone
// level; each further change while it is up shows the new level and starts
// the two seconds again.
#pragma once

#include <QWidget>

#include "ui/base/clock_timer.h"

class QLabel;

namespace vk {

class headphone_popup : public QWidget {
public:
    static constexpr uint32_t shown_ms = 2000;

    // On `parent` (the surface), hidden, outside its layout.
    explicit headphone_popup(QWidget* parent);

    // Shows `level` (the level's display text) and (re)starts the timer.
    void show_level(const QString& level);

    // The clock of the hide timer (tests drive it by hand).
    timer_clock& clock() { return clock_; }
    QLabel* label() const { return label_; }

private:
    void centre();

    timer_clock clock_;
    clock_timer hide_timer_;
    QLabel* label_ = nullptr;
};

} // namespace vk
