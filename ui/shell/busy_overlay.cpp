#include "ui/shell/busy_overlay.h"

#include <QPointer>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/spinner.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"

namespace vk {

namespace {

constexpr int label_gap = 24;

struct busy_state {
    QPointer<QWidget> overlay;
    QPointer<QLabel> label;
};

busy_state& state() {
    static busy_state s;
    return s;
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
    if (surface == nullptr) return;
    delete state().overlay.data();
    QWidget* overlay = spinner_cover_create(surface, label_gap);
    state().label = make_label(overlay);
    obj_set_hidden(overlay, true);
    state().overlay = overlay;
}

QWidget* busy_overlay() {
    return state().overlay;
}

QLabel* busy_label() {
    return state().label;
}

void busy_overlay_show() {
    if (QWidget* overlay = state().overlay) {
        obj_set_hidden(overlay, false);
        ui_bring_to_front(overlay);
    }
}

void busy_overlay_hide() {
    if (QWidget* overlay = state().overlay) obj_set_hidden(overlay, true);
}

} // namespace vk
