#include "ui/shell/offline_layer.h"

#include <QEvent>
#include <QPainter>

#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/layer_order.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"
#include "ui/base/ui_surface.h"
#include "ui/shell/ui_root.h"

namespace vk {

namespace {

constexpr int dim_alpha = 140; // of 255: the pages stay readable, plainly inactive
constexpr int badge_top = 16;
constexpr int badge_pad_x = 32;
constexpr int badge_height = 56;
constexpr int badge_radius = 10;
constexpr int badge_border = 2;

} // namespace

offline_layer::offline_layer(QWidget* surface, QWidget* page_area)
    : QWidget(surface), page_area_(page_area) {
    obj_set_ignore_layout(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    layer_assign(this, surface_layer::offline);
    if (page_area != nullptr) page_area->installEventFilter(this);
    follow_page_area();
}

void offline_layer::set_text(const QString& text, uint16_t border_color) {
    if (text == text_ && border_color == border_color_) return;
    text_ = text;
    border_color_ = border_color;
    update();
}

QRect offline_layer::badge_rect() const {
    const QFont font = font_24();
    const int width = QFontMetrics(font).horizontalAdvance(text_) + 2 * badge_pad_x;
    return QRect((this->width() - width) / 2, badge_top, width, badge_height);
}

void offline_layer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, dim_alpha));
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF badge = QRectF(badge_rect())
                             .adjusted(badge_border / 2.0, badge_border / 2.0, -badge_border / 2.0,
                                       -badge_border / 2.0);
    p.setPen(QPen(color565(border_color_), badge_border));
    p.setBrush(color565(theme::panel));
    p.drawRoundedRect(badge, badge_radius, badge_radius);
    p.setFont(font_24());
    p.setPen(color565(theme::white));
    p.drawText(badge_rect(), Qt::AlignCenter, text_);
}

bool offline_layer::eventFilter(QObject* watched, QEvent* e) {
    if (watched == page_area_ && (e->type() == QEvent::Resize || e->type() == QEvent::Move))
        follow_page_area();
    return QWidget::eventFilter(watched, e);
}

void offline_layer::follow_page_area() {
    QWidget* surface = parentWidget();
    if (page_area_ == nullptr || surface == nullptr) return;
    setGeometry(QRect(page_area_->mapTo(surface, QPoint(0, 0)), page_area_->size()));
}

offline_layer* offline_layer_show(const QString& text, uint16_t border_color) {
    shell_context* shell = shell_current();
    if (shell == nullptr) return nullptr;
    QPointer<offline_layer>& slot = shell->offline;
    if (slot == nullptr) {
        QWidget* surface = ui_surface();
        if (surface == nullptr) return nullptr;
        slot = new offline_layer(surface, ui_root_switcher());
        slot->show();
        ui_bring_to_front(slot);
    }
    slot->set_text(text, border_color);
    return slot;
}

void offline_layer_hide() {
    delete offline_layer_get();
}

offline_layer* offline_layer_get() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->offline.data() : nullptr;
}

} // namespace vk
