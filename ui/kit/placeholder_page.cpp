/*
 * Shows a single centred grey label on a black page, standing in for a page's content.
 */
#include "ui/kit/placeholder_page.h"

#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"

namespace vk {

// Uses the host-only base constructor, so services() and events() must not be called in this view.
placeholder_view::placeholder_view(QWidget* host, const char* name) : page_view(host) {
    box(this)
        .size(pct(100), pct(100))
        .pad(0)
        .bg(theme::black)
        .radius(0)
        .border(0)
        .column(0, flex_align::center, flex_align::center);
    auto* label = new QLabel(QString::fromUtf8(name), this);
    label->setFont(font_get(24));
    // palette() is read-only, so a copy is changed and set back.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color565(theme::grey));
    label->setPalette(pal);
    obj_set_hidden(label, false);
}

} // namespace vk
