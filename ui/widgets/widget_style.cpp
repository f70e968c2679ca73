/*
 * Styles existing widgets through their palette, size policy and box, keeping no state of its own.
 */
#include "ui/widgets/widget_style.h"

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/theme.h"

namespace vk {

namespace {

constexpr int chip_radius = 6;
constexpr int chip_border_width = 1;
constexpr int chip_pad = 4;

} // namespace

void set_text_color(QWidget* w, uint16_t rgb565) {
    // Starts from the widget's current palette so its other colours survive; the three roles cover
    // labels, text views and buttons.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, color565(rgb565));
    pal.setColor(QPalette::Text, color565(rgb565));
    pal.setColor(QPalette::ButtonText, color565(rgb565));
    w->setPalette(pal);
}

void set_transparent(QWidget* w, bool transparent) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
    w->setVisible(!transparent);
}

bool is_transparent(const QWidget* w) {
    // The retained size tells this from a plain hide(); isHidden() ignores a hidden parent.
    return w->isHidden() && w->sizePolicy().retainSizeWhenHidden();
}

void pressable_look(QWidget* w) {
    box(w).pad(chip_pad).bg(theme::chip).radius(chip_radius);
    box(w).border(chip_border_width, theme::chip_border);
    set_text_color(w, theme::white);
}

} // namespace vk
