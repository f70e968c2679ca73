// An on/off switch as the GUI library draws it: a pill-shaped track, blue
// when on and light grey when off, with a white round knob at the end it is
// switched to. A click toggles it and emits clicked(); setChecked changes it
// quietly (a refresh from the table).
#pragma once

#include <QAbstractButton>
#include <cstdint>

#include "ui/base/palette.h"

namespace vk {

class toggle_switch : public QAbstractButton {
public:
    static constexpr int default_width = 52;
    static constexpr int default_height = 30;
    static constexpr int knob_inset = 4;
    static constexpr uint16_t on_color = palette::blue;
    static constexpr uint16_t off_color = palette::grey_lighten_2;
    static constexpr uint16_t knob_color = 0xFFFF;

    explicit toggle_switch(QWidget* parent = nullptr);

    // The knob, in widget coordinates.
    QRect knob_rect() const;
    QSize sizeHint() const override { return {default_width, default_height}; }

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vk
