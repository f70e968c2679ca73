// What the effects page shows of the table: the controls bound to effect n's
// functions and the unit's program, and what an update for a unit adds (the
// program words, the look, the sends overlay).
#include <QLabel>

#include "model/effect_table.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "pages/mixer/efx_page.h"
#include "ui/base/box.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/strip_look.h"
#include "ui/widgets/value_cell.h"

namespace vk {

int efx_view::channel_for(int argument) const {
    return argument >= 0 && argument < effect_count ? argument : channel();
}

void efx_view::bind_controls() {
    param_bindings& b = bindings();
    b.bind_function(effect_fn::effect_type, [this](uint16_t v) { show_type(v); });
    bind_text(param1_, effect_fn::param1);
    bind_text(param2_, effect_fn::param2);
    for (int unit = 0; unit < effect_count; ++unit)
        b.bind(static_cast<uint16_t>(id_effect_program_first + unit), [this, unit](uint16_t v) {
            if (unit == channel()) show_program(v);
        });
}

// "效果%d" for a factory program, "效果(用户%d)" counted from 1 for a user one.
void efx_view::show_program(uint16_t program) {
    const int user = static_cast<int>(program) - effect_fn::user_program_first + 1;
    effect_->set_title(user >= 1 ? QString::asprintf(vk::tr("效果(用户%d)"), user).toStdString()
                                 : QString::asprintf(vk::tr("效果%d"), program).toStdString());
    show_edit_image();
}

// The type's name, and the parameter tiles titled after its parameters. A
// type the mixer changed has other parameters: they are asked for, unless
// this page is writing the type together with its parameters.
void efx_view::show_type(uint16_t type) {
    const bool known = type >= 1 && type <= effect_type_count;
    effect_->set_value(known ? effect_name(type) : "-");
    param1_->set_title(known ? effect_label_a(type) : vk::tr("参数1"));
    param2_->set_title(known ? effect_label_b(type) : vk::tr("参数2"));
    if (!writing_type_)
        services().table.param_request_n(id(effect_fn::param1),
                                         effect_fn::params_last - effect_fn::param1 + 1);
}

// Only a user program has a type to edit.
void efx_view::show_edit_image() {
    obj_set_hidden(edit_, selection().selected() != effect_ || !user_program());
}

void efx_view::show_look() {
    channel_strip* s = strip();
    box(s->name_label()).bg(strip_name_color(strip_look::effect));
    s->fader_control()->set_knob_image(strip_knob_path(strip_look::effect, false));
}

// Both units' program words.
void efx_view::request_words() {
    for (int unit = 0; unit < effect_count; ++unit)
        param_refresh(services(), static_cast<uint16_t>(id_effect_program_first + unit));
}

// The sends overlay, once shown, follows the unit while hidden.
void efx_view::shown() {
    close_popups();
    show_edit_image();
    const int n = channel();
    if (sends_prepared_) overlay()->forward([n](page_view& v) { v.update(n); });
}

void efx_view::entered() {
    show_edit_image();
}

void efx_view::leaving() {
    close_popups();
}

} // namespace vk
