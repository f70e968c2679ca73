// The common form of the system view's dialogs (password, lock, factory
// reset): an opaque cover over the parent, a dark box in its centre, white
// captions, password fields and buttons; refusals of typed text are red
// toasts that block clicks for three seconds.
#pragma once

#include <QLabel>

#include "ui/base/cover.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/text_field.h"

namespace vk {

// The cover (hidden) over `parent`, laying its content out in a centred column.
cover* dialog_cover(QWidget* parent, int gap);
// The box of the password and reset dialogs: 50% x 50% of the cover, padding
// 12, radius 12, a centred column `gap` pixels apart.
QWidget* dialog_box(cover* c, int gap);
// A row of the dialog with the given padding and gap, centred.
QWidget* dialog_row(QWidget* parent, int pad, int gap);
QLabel* dialog_caption(QWidget* row, const char* text, int width);
label_button* dialog_button(QWidget* row, const char* text);

// The row at the foot of a dialog: "取消" and its action button (in the order
// of decision_buttons_add), 48 high and
// `button_width` wide (grow() to share the row), padding 8, gap 24. Esc on the
// dialog's cover presses "取消" while it shows.
struct dialog_buttons {
    QWidget* row;
    label_button* action;
    label_button* cancel;
};
dialog_buttons dialog_button_row(QWidget* parent, const char* action, int button_width);
// Refuses typed text with `text` (translated here).
void dialog_refuse(const char* text);

} // namespace vk
