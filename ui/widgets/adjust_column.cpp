#include "ui/widgets/adjust_column.h"

#include "ui/base/box.h"
#include "ui/base/press_timing.h"
#include "ui/base/theme.h"
#include "ui/widgets/drag_strip.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

adjust_column::adjust_column(QWidget* parent) : QWidget(parent) {
    box(this).column(gap, flex_align::space_between, flex_align::center);
    plus_ = make_button("+", 1);
    strip_ = new drag_strip(this);
    box(strip_).size(pct(100), grow());
    connect(strip_, &drag_strip::stepped, this, &adjust_column::stepped);
    // The minus sign, not the hyphen: as wide as the plus beside it.
    minus_ = make_button("\u2212", -1);
}

// A short click steps once, and a held button steps on every repeat.
label_button* adjust_column::make_button(const char* sign, int delta) {
    auto* b = new label_button(this);
    b->set_text(QString::fromUtf8(sign));
    b->label()->setFont(font_get(sign_font_px));
    b->set_colors(theme::channel_control, theme::accent, theme::channel_control);
    b->set_border(2, theme::channel_control_border);
    set_text_color(b, theme::white);
    box(b).size(pct(100), button_height).pad(0);
    const auto step = [this, delta] { emit stepped(delta); };
    new press_timing(b, {step, nullptr, step});
    return b;
}

} // namespace vk
