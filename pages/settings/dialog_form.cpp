/*
 * Builds the dialogs from the outside in: a cover, a panel on it, then rows with captions and
 * buttons. Each widget gets a Qt parent, which owns it. dialog_button_row() also ties Esc to the
 * cancel button by looking for the cover among its parents, so the row has to be added to a tree
 * that already hangs under a cover.
 */
#include "pages/settings/dialog_form.h"

#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t box_color = 0x2104;
constexpr int box_pad = 12;
constexpr int box_radius = 12;
constexpr uint32_t refusal_ms = 3000;
constexpr int refusal_font_px = 20;
constexpr int buttons_pad = 8;
constexpr int buttons_gap = 24;
constexpr int button_height = 48;

// Esc presses the dialog's "取消" while it shows; the unlock form and a factory
// reset under way hide it, and Esc then does nothing.
void escape_cancels(QWidget* inside, label_button* cancel) {
    // The walk begins with `inside` itself, so a row placed straight on the cover works as well as
    // one in a box. The nearest cover wins; with none above, nothing is bound.
    for (QWidget* w = inside; w != nullptr; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<cover*>(w)) {
            c->set_on_escape([c, cancel] {
                // Visibility is asked relative to the cover: the answer is no when the button, or
                // a widget between it and the cover, is hidden. click() takes the same path as a
                // press, so Esc needs no cancel code of its own.
                if (cancel->isVisibleTo(c)) cancel->click();
            });
            return;
        }
    }
}

} // namespace

cover* dialog_cover(QWidget* parent, int gap) {
    auto* c = new cover(parent, theme::strip_bg, 255);
    box(c).column(gap, flex_align::center, flex_align::center);
    return c;
}

QWidget* dialog_box(cover* c, int gap) {
    auto* panel = new QWidget(c);
    box(panel).size(pct(50), pct(50)).pad(box_pad).bg(box_color).radius(box_radius);
    box(panel).column(gap, flex_align::center, flex_align::center);
    return panel;
}

QWidget* dialog_row(QWidget* parent, int pad, int gap) {
    auto* row = new QWidget(parent);
    box(row).size(pct(100), content).pad(pad).row(gap, flex_align::center, flex_align::center);
    return row;
}

QLabel* dialog_caption(QWidget* row, const char* text, int width) {
    auto* label = new QLabel(ui_tr(text), row);
    // A width of 0 or less leaves the caption at its natural size.
    if (width > 0) box(label).size(width, content);
    set_text_color(label, theme::white);
    return label;
}

label_button* dialog_button(QWidget* row, const char* text) {
    return label_button_default(row, ui_tr(text));
}

dialog_buttons dialog_button_row(QWidget* parent, const char* action, int button_width) {
    QWidget* row = dialog_row(parent, buttons_pad, buttons_gap);
    // The helper decides which button comes first; this callback only makes the one asked for, and
    // `cancel` picks its text.
    const decision_buttons d = decision_buttons_add(row, [action](QWidget* r, bool cancel) {
        return dialog_button(r, cancel ? "取消" : action);
    });
    dialog_buttons b{row, d.action, d.cancel};
    for (label_button* button : {b.action, b.cancel})
        box(button).size(button_width, button_height);
    escape_cancels(parent, b.cancel);
    return b;
}

void dialog_refuse(const char* text) {
    const QFont font = font_get(refusal_font_px);
    toast_show(ui_tr(text), theme::red, refusal_ms, &font, true);
}

} // namespace vk
