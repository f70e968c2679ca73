// The edit icon: a small pencil on a value field; tapping it tells the page
// to open the text entry on that field.
#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace vk {

using edit_icon_tap = std::function<void(QWidget* target, int key, uint16_t flags)>;

// Shows the icon at the top-right corner of `area` (surface coordinates;
// null: over `parent`). With `on_screen` the icon sits on the surface,
// otherwise inside `parent`. A tap calls `on_tap(parent, key, flags)`.
void edit_icon_attach(edit_icon_tap on_tap, const QRect* area, bool on_screen, QWidget* parent,
                      int key, uint16_t flags);
// Hides the icon and forgets its target, key and flags.
void edit_icon_detach();
// The columns the icon takes at the right of `target`, counted from its
// right edge (0 when the icon is not on it): a title keeps clear of them.
int edit_icon_room(const QWidget* target);
// The icon widget (null before the first attach).
QWidget* edit_icon_widget();

} // namespace vk
