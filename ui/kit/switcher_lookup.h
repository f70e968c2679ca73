// Finding a page's slot by id, for what reaches a page from outside (a bus
// page shown again, the settings page's retranslation, tests and tools);
// page_of<View>::view(slot) gives the view in it.
#pragma once

#include <QWidget>

#include "ui/kit/view_switcher.h"

namespace vk {

// The page object of `id` in `switcher`, or null while it was never shown.
QWidget* view_switcher_page(const view_switcher* switcher, int id);
// The same in the root switcher.
QWidget* ui_root_page(int id);

} // namespace vk
