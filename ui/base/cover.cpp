/*
 * Fills its parent with a layer that takes clicks and Esc, and paints a colour and an optional
 * glow below its children. The handlers are registered once, in the constructor, and look up
 * on_click_ and on_escape_ when they run, so the callbacks can be set or replaced at any time.
 * paintEvent() keeps the glow image between paints.
 */
#include "ui/base/cover.h"

#include <QPainter>

#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/colors.h"
#include "ui/base/glow.h"
#include "ui/base/input_gate.h"
#include "ui/base/toast.h"

namespace vk {

cover::cover(QWidget* parent, uint16_t color, uint8_t opa)
    : QWidget(parent), color_(color), opa_(opa) {
    obj_set_ignore_layout(this);
    box(this).size(pct(100), pct(100));
    on_click(this, [this] {
        if (on_click_) on_click_();
    });
    input_layer_add(this, [this] { escape(); });
    hide();
}

void cover::escape() {
    if (on_escape_)
        on_escape_();
    else if (on_click_)
        on_click_();
}

void cover::show_in_front() {
    obj_set_hidden(this, false);
    ui_bring_to_front(this);
}

void cover::set_glow(QWidget* panel, uint16_t color, qreal radius) {
    glow_panel_ = panel;
    glow_color_ = color;
    glow_radius_ = radius;
    // paintEvent() compares only the size and the pixel ratio, so a new colour or radius must drop
    // the old image here.
    glow_ = QImage();
    update();
}

void cover::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opa_ > 0) {
        QColor fill = color565(color_);
        fill.setAlpha(opa_);
        p.fillRect(rect(), fill);
    }
    if (glow_panel_ == nullptr || !glow_panel_->isVisible()) return;
    const qreal dpr = devicePixelRatioF();
    if (glow_.isNull() || glow_size_ != glow_panel_->size() || glow_dpr_ != dpr) {
        glow_size_ = glow_panel_->size();
        glow_dpr_ = dpr;
        glow_ = glow_image(glow_size_, glow_radius_, color565(glow_color_), dpr);
    }
    // The image reaches beyond the panel by glow_reach on all four sides. pos() fits the painter's
    // coordinates because the panel is a direct child of the cover.
    p.drawImage(QRectF(QPointF(glow_panel_->pos()) - QPointF(glow_reach, glow_reach),
                       QSizeF(glow_size_) + QSizeF(2 * glow_reach, 2 * glow_reach)),
                glow_);
}

} // namespace vk
