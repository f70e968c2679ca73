#include "pages/settings/admin_dialogs.h"

#include "ui/ui_surface.h"

namespace vk {

void admin_dialogs::change_password_open() {
    QWidget* parent = system_view_ != nullptr ? system_view_.data() : ui_surface();
    if (parent != nullptr) password_.open(parent);
}

void admin_dialogs::close_on_enter() {
    password_.close();
    reset_.close();
}

} // namespace vk
