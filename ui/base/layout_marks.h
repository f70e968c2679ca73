// Things drawn over other content (markers, scroll arrows, badges, icons)
// say where they lie, so that a layout check can find a text they cover.
// A widget is either one mark as a whole or holds marks in parts of itself.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace vk {

// The whole of `w` is a mark.
void layout_mark_whole(QWidget* w);
// The marks drawn inside `w`, in its coordinates (empty: none).
void layout_mark_parts(QWidget* w, const QList<QRect>& parts);
// The marks of `w` in its coordinates: its rectangle when it is a mark as a
// whole, else its parts.
QList<QRect> layout_marks(const QWidget* w);
// True when `w` is a mark as a whole.
bool layout_mark_is_whole(const QWidget* w);

} // namespace vk
