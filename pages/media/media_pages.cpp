/*
 * Registers player_view with the page registry, handing on the page services and the desk.
 */
#include "pages/media/media_pages.h"

#include "pages/media/player_view.h"
#include "ui/kit/page_registry.h"

namespace vk {

void media_pages_register(page_registry& registry, page_services& s, player_desk& desk) {
    registry.add<player_view>(s, desk);
}

} // namespace vk
