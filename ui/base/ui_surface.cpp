#include "ui/base/ui_surface.h"

#include <QPointer>

namespace vk {

namespace {

QPointer<QWidget>& surface_slot() {
    static QPointer<QWidget> surface;
    return surface;
}

} // namespace

QWidget* ui_surface() {
    return surface_slot().data();
}

void ui_set_surface(QWidget* surface) {
    surface_slot() = surface;
}

} // namespace vk
