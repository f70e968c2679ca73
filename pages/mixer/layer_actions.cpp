// What the layer page does when the user works its strips and the encoder.
#include "model/param_table.h"
#include "model/value_step.h"
#include "pages/mixer/kit/mixer_actions.h"
#include "pages/mixer/kit/strip_binding.h"
#include "pages/mixer/layer_page.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/radio_group.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/pan_slider.h"

namespace vk {

namespace {

constexpr int encoder_pan = 0;

uint16_t id_of(strip_tag c, int function) {
    return param_id_of(c.kind, c.n, function);
}

} // namespace

// The strip writes its own controls (pages/mixer/kit/strip_binding.h); ENTER opens the
// channel's page, and the name does nothing here.
void layer_view::strip_event(channel_strip* strip, int event) {
    const strip_tag c = strip_tag_unpack(strip->tag());
    if (strip_handle(services(), strip, c.kind, c.n, event)) return;
    if (event == strip_event_enter) open_channel_page(services(), c);
}

void layer_view::encoder(int encoder, int steps) {
    // The panel's encoder reaches the layer page also while another page is shown.
    if (encoder != encoder_pan || obj_has_hidden(parentWidget())) return;
    const QWidget* checked = pan_group_.checked();
    if (checked == nullptr) return;
    for (channel_strip* s : current().strips) {
        const strip_tag c = strip_tag_unpack(s->tag());
        if (s->pan_control() == checked && c.kind == kind_input)
            param_adjust(services().table, id_of(c, input_fn::balance), steps, adjust_value);
    }
}

} // namespace vk
