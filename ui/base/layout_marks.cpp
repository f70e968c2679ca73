/*
 * Stores marks as dynamic properties on the widgets themselves, so they need no registry and go
 * away with the widget.
 */
#include "ui/base/layout_marks.h"

#include <QVariant>
#include <QWidget>

namespace vk {

namespace {

constexpr char whole_property[] = "vk_layout_mark_whole";
constexpr char parts_property[] = "vk_layout_mark_parts";

} // namespace

void layout_mark_whole(QWidget* w) {
    w->setProperty(whole_property, true);
}

void layout_mark_parts(QWidget* w, const QList<QRect>& parts) {
    w->setProperty(parts_property, QVariant::fromValue(parts));
}

bool layout_mark_is_whole(const QWidget* w) {
    return w->property(whole_property).toBool();
}

QList<QRect> layout_marks(const QWidget* w) {
    // The whole mark wins over stored parts. A widget with neither property yields an empty list.
    if (layout_mark_is_whole(w)) return {w->rect()};
    return w->property(parts_property).value<QList<QRect>>();
}

} // namespace vk
