#include "ui/shell/loading_overlay.h"

#include <QLabel>
#include <QPointer>

#include "model/translation.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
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

struct loading_state {
    QPointer<QWidget> cover;
    QPointer<QTimer> timer;
};

loading_state& state() {
    static loading_state s;
    return s;
}

QWidget* make_cover(QWidget* surface) {
    QWidget* cover = spinner_cover_create(surface, cover_gap);
    auto* label = new QLabel(QString::fromUtf8(vk::tr("加载中...")), cover);
    label->setFont(font_24());
    set_text_color(label, label_color);
    return cover;
}

} // namespace

void loading_overlay_show() {
    loading_state& s = state();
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

void loading_overlay_close() {
    // The timer is the cover's child and goes with it.
    delete state().cover.data();
}

void loading_overlay_expire() {
    loading_overlay_close();
    const QFont font = font_32();
    toast_show(QString::fromUtf8(vk::tr("加载失败！")), theme::red, fail_toast_ms, &font, true);
}

QWidget* loading_overlay() {
    return state().cover;
}

const QTimer* loading_overlay_timer() {
    return state().timer;
}

} // namespace vk
