/*
 * Manages one busy overlay per shell context, whose `busy` member holds the cover and its label.
 * Create has to run first: until then the getters give null and show and hide do nothing. The same
 * holds when there is no current context.
 */
#include "ui/shell/busy_overlay.h"

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/layer_order.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/spinner.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"

namespace vk {

namespace {

constexpr int label_gap = 24;

// The busy overlay of the current shell context, or null without one.
shell_context::labelled_cover* state() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->busy : nullptr;
}

QLabel* make_label(QWidget* overlay) {
    auto* label = new QLabel(overlay);
    box(label).size(content, content).pad(12).bg(theme::panel).radius(8);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color565(theme::white));
    label->setPalette(pal);
    return label;
}

} // namespace

void busy_overlay_create() {
    QWidget* surface = ui_surface();
    shell_context::labelled_cover* s = state();
    // Checked before the delete, so a call without a surface or context leaves an existing overlay
    // alone.
    if (surface == nullptr || s == nullptr) return;
    // The earlier label is a child of this cover and is deleted with it.
    delete s->cover.data();
    QWidget* overlay = spinner_cover_create(surface, label_gap);
    layer_assign(overlay, surface_layer::busy);
    s->label = make_label(overlay);
    obj_set_hidden(overlay, true);
    s->cover = overlay;
}

QWidget* busy_overlay() {
    const shell_context::labelled_cover* s = state();
    return s != nullptr ? s->cover.data() : nullptr;
}

QLabel* busy_label() {
    const shell_context::labelled_cover* s = state();
    return s != nullptr ? s->label.data() : nullptr;
}

void busy_overlay_show() {
    if (QWidget* overlay = busy_overlay()) {
        obj_set_hidden(overlay, false);
        // Raised on each show, since other widgets may have come to the front while it was hidden.
        ui_bring_to_front(overlay);
    }
}

void busy_overlay_hide() {
    if (QWidget* overlay = busy_overlay()) obj_set_hidden(overlay, true);
}

} // namespace vk
