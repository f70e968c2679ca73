/*
 * Keeps one loading cover and its timer per shell context. Showing builds the pair or reuses it,
 * closing deletes the cover, and expiry closes and then reports the failure. The accessors read
 * the context's pointers, which nothing here resets: they turn null when the widgets die, and the
 * next show relies on that to build a new pair.
 */
#include "ui/shell/loading_overlay.h"

#include <QLabel>

#include "model/translation.h"
#include "ui/base/fonts.h"
#include "ui/base/layer_order.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/shell_context.h"
#include "ui/base/spinner.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int cover_gap = 16;
constexpr uint16_t label_color = rgb565_of(0xFF9800); // the palette's orange
constexpr uint32_t fail_toast_ms = 2000;

// The overlay of the current shell context, or null without one.
shell_context::loading_state* state() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->loading : nullptr;
}

QWidget* make_cover(QWidget* surface) {
    QWidget* cover = spinner_cover_create(surface, cover_gap);
    layer_assign(cover, surface_layer::loading);
    auto* label = new QLabel(QString::fromUtf8(vk::tr("加载中...")), cover);
    label->setFont(font_24());
    set_text_color(label, label_color);
    return cover;
}

} // namespace

void loading_overlay_show() {
    shell_context::loading_state* found = state();
    if (found == nullptr) return;
    shell_context::loading_state& s = *found;
    // A call while the cover shows skips the building and only restarts the countdown: a second
    // call after 7 s moves the end to 17 s after the first.
    if (s.cover == nullptr) {
        QWidget* surface = ui_surface();
        if (surface == nullptr) return;
        s.cover = make_cover(surface);
        s.timer = new QTimer(s.cover);
        s.timer->setSingleShot(true);
        QObject::connect(s.timer, &QTimer::timeout, [] { loading_overlay_expire(); });
        s.cover->show();
        ui_bring_to_front(s.cover);
    }
    s.timer->start(loading_timeout_ms);
}

// Deleting null has no effect, so a close without an overlay or without a shell context does
// nothing.
void loading_overlay_close() {
    // The timer is the cover's child and goes with it.
    delete loading_overlay();
}

// Can be called with no overlay open: the close then does nothing and the toast is still
// requested.
void loading_overlay_expire() {
    loading_overlay_close();
    const QFont font = font_32();
    toast_show(QString::fromUtf8(vk::tr("加载失败！")), theme::red, fail_toast_ms, &font, true);
}

QWidget* loading_overlay() {
    const shell_context::loading_state* s = state();
    return s != nullptr ? s->cover.data() : nullptr;
}

const QTimer* loading_overlay_timer() {
    const shell_context::loading_state* s = state();
    return s != nullptr ? s->timer.data() : nullptr;
}

} // namespace vk
