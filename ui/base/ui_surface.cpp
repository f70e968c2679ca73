/*
 * Reads and writes the surface pointer of the current shell context; without a context the setter
 * does nothing.
 */
#include "ui/base/ui_surface.h"

#include "ui/base/shell_context.h"

namespace vk {

QWidget* ui_surface() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->surface.data() : nullptr;
}

void ui_set_surface(QWidget* surface) {
    if (shell_context* shell = shell_current()) shell->surface = surface;
}

} // namespace vk
