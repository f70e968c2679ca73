#include "ui/widgets/widget_style.h"

#include "ui/base/colors.h"

namespace vk {

void set_text_color(QWidget* w, uint16_t rgb565) {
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
    return w->isHidden() && w->sizePolicy().retainSizeWhenHidden();
}

} // namespace vk
