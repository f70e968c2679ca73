// The parts of an overlay page in a channel page's inner switcher: the black
// rounded panel with its green shadow, and the round close button at the
// panel's top left (red while pressed). Every overlay closes by that one
// button (and Esc), and says in a title what it is for.
#pragma once

#include <QLabel>
#include <QWidget>

namespace vk {

class label_button;

// A black panel of `page` with `radius` corners, `pad` padding and a 20 px
// green shadow that follows its size. The caller sizes and lays it out.
QWidget* overlay_panel_build(QWidget* page, int pad, int radius);

// The 48 x 48 close button at (`inset`, `inset`) of `panel`, outside its
// layout.
label_button* overlay_close_button(QWidget* panel, int inset);

// The first row of a panel laid out as a column: the close button at its
// left and the title (24 px, white) centred over the panel; the caption under
// it (20 px, hidden while empty) says in one line what the overlay does.
struct overlay_head {
    QWidget* row;
    label_button* close;
    QLabel* title;
    QLabel* caption;
};
overlay_head overlay_head_build(QWidget* panel);
// The caption's text (already translated); empty hides it.
void overlay_head_caption(const overlay_head& head, const QString& text);

} // namespace vk
