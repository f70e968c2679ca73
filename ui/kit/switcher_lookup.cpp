/*
 * Walks the switcher's entries for an id; null means no switcher, an unlisted id or a page not
 * shown yet.
 */
#include "ui/kit/switcher_lookup.h"

#include "ui/kit/navigation.h"

namespace vk {

QWidget* view_switcher_page(const view_switcher* switcher, int id) {
    if (switcher == nullptr) return nullptr;
    for (const view_switcher::entry& e : switcher->entries)
        if (e.id == id) return e.page;
    return nullptr;
}

QWidget* ui_root_page(int id) {
    return view_switcher_page(ui_root_switcher(), id);
}

} // namespace vk
