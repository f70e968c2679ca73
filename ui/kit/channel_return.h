// Where a channel page (input, effects, output) goes back to. A bus sends
// overlay of an output or effects page that opens a channel page leaves its
// bus in page_services::return_target right before it shows the page; the
// channel page takes it when shown, and its back image returns there (that
// bus page with its sends overlay again), or to the layers when there is
// none.
#pragma once

#include "model/param_desc.h"

namespace vk {

struct page_services;

struct channel_return {
    int kind = kind_none; // kind_output or kind_effect: that bus page; else the layers
    int n = 0;

    bool is_bus() const { return kind == kind_output || kind == kind_effect; }
};

// The target the opener left, cleared so that a later opening from a layer
// returns to the layers.
channel_return channel_return_take(page_services& s);

// Goes back to `target`: its bus page through page_services::return_to_bus
// when that knows it; otherwise the layer page, keeping its layer, with the
// panel lights reset.
void channel_page_return(page_services& s, const channel_return& target);

} // namespace vk
