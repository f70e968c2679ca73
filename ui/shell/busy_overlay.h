// The busy overlay: a dimmed full-surface layer with a spinner and a message
// label, used while a long operation runs (scene transfer). It blocks clicks
// while shown.
#pragma once

#include <QLabel>
#include <QWidget>

namespace vk {

// Builds the overlay (hidden) on the current surface, replacing an earlier one.
void busy_overlay_create();
// The overlay and its label (null before busy_overlay_create). Callers set the
// label's text and colour.
QWidget* busy_overlay();
QLabel* busy_label();
// Shows the overlay in front of everything / hides it.
void busy_overlay_show();
void busy_overlay_hide();

} // namespace vk
