// The parts of an overlay page in a channel page's inner switcher: the black
// rounded panel with its green shadow, and the round close button floating
// at the panel's top left (red while pressed).
#pragma once

#include <QWidget>

namespace vk {

class label_button;

// A black panel of `page` with `radius` corners, `pad` padding and a 20 px
// green shadow that follows its size. The caller sizes and lays it out.
QWidget* overlay_panel_build(QWidget* page, int pad, int radius);

// The 48 x 48 close button at (`inset`, `inset`) of `panel`, outside its
// layout.
label_button* overlay_close_button(QWidget* panel, int inset);

} // namespace vk
