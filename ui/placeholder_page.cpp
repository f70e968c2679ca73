/*
 * Lays the container out as a centred column and adds one label with the name given at
 * construction; create is the only operation overridden, so later calls leave the page as built.
 */
#include "ui/placeholder_page.h"

#include <QLabel>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/obj_helpers.h"

namespace vk {

void placeholder_page::create(QWidget* page, int /*id*/) {
    obj_set_box(page, size_pct(100), size_pct(100), 0, 255, 0x0000, 0, 0);
    obj_set_flex(page, flex_flow::column, flex_align::center, flex_align::center,
                 flex_align::center, 0);
    auto* label = new QLabel(QString::fromUtf8(name()), page);
    label->setFont(font_get(24));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color565(0x8410));
    label->setPalette(pal);
    obj_set_hidden(label, false);
}

} // namespace vk
