/*
 * Builds a row from a fixed-width caption and a field, so fields stacked in one column line up
 * whatever their captions' lengths; only the field is returned, as the row and its label belong to
 * `parent`.
 */
#include "pages/settings/field_row.h"

#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/widget_style.h"

namespace vk {

text_field* field_row_add(QWidget* parent, const char* caption, const field_row_look& look,
                          text_field::kind kind) {
    auto* row = new QWidget(parent);
    box(row)
        .size(pct(100), content)
        .pad(look.pad)
        .row(look.gap, flex_align::start, flex_align::center);
    auto* label = new QLabel(ui_tr(caption), row);
    box(label).size(look.caption_width, content);
    set_text_color(label, theme::white);
    return new text_field(row, kind);
}

} // namespace vk
