/*
 * Hands over the stored return target once and leaves a channel page by it.
 */
#include "ui/kit/channel_return.h"

#include "ui/kit/layer_arguments.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_ids.h"
#include "ui/kit/page_services.h"

namespace vk {

channel_return channel_return_take(page_services& s) {
    const channel_return target = s.return_target;
    s.return_target = {};
    return target;
}

void channel_page_return(page_services& s, const channel_return& target) {
    // An unset return_to_bus and one that answers false both fall through to the layer page.
    if (target.is_bus() && s.return_to_bus && s.return_to_bus(target)) return;
    ui_show_page(page_home_layer, layer_argument_keep);
    mixer_lights_reset(s);
}

} // namespace vk
