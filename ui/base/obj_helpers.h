// Object helpers: the box style, flex layout and integer tag every page uses
// to size, style and identify its widgets.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

// Size values of the box builder (ui/base/box.h) besides plain pixels and negative
// grow factors.
constexpr int size_relative_flag = 1 << 24;
constexpr int size_pct(int percent) {
    return size_relative_flag | percent;
} // of the parent's content
constexpr int size_content = size_relative_flag | 2001; // the widget's own size hint

// The box's border width and grow factor, as the box builder set them.
int obj_get_border_width(const QWidget* obj);
// Flex grow factor of `obj` (0 when it does not grow).
int obj_get_grow(const QWidget* obj);

enum class flex_flow { row, column, row_reverse, column_reverse };
enum class flex_align { start, end, center, space_evenly, space_around, space_between };

// The flex layout of box().row() / column() places the widget children in
// creation order, including those created later, which it also shows (a child
// marked with obj_set_ignore_layout is left alone; children of a parent
// without flex layout need show() as usual in Qt); grow factors share the
// free space.
// Keeps `obj` out of its parent's flex layout (overlays, floating icons).
void obj_set_ignore_layout(QWidget* obj);

// An integer remembered on the object (which list item it stands for, ...);
// 0 when the object was never tagged.
void obj_set_tag(QObject* obj, int32_t value);
int32_t obj_get_tag(const QObject* obj);

// LVGL-style object states: a hidden object is explicitly hidden (a fresh
// child is not); obj_set_hidden(false) shows it even inside a visible parent.
bool obj_has_hidden(const QWidget* obj);
void obj_set_hidden(QWidget* obj, bool hidden);
// Checked state: a button's own checked state, otherwise a property that
// custom widgets read when painting.
bool obj_has_checked(const QWidget* obj);
void obj_set_checked(QWidget* obj, bool checked);

// Called by the box style when a child's grow factor changes.
void flex_update_child(QWidget* child);

} // namespace vk
