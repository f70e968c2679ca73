/*
 * Shows one message at a time in a container on the current surface. toast_show gets that
 * container, making or replacing it as needed, and show_message fills the label, notes the time
 * and starts the timer. Each tick compares the clock with the noted time and hides the container
 * once the duration is up. toast_hide uses an existing container and never makes one.
 */
#include "ui/base/toast.h"

#include <QPointer>
#include <QVBoxLayout>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/layer_order.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/ui_clock.h"
#include "ui/base/ui_surface.h"

namespace vk {

namespace {

constexpr int toast_radius = 12;
constexpr int toast_pad_x = 48;
constexpr int toast_pad_y = 16;

toast_layer* toast_slot() {
    shell_context* shell = shell_current();
    return shell != nullptr ? shell->toast.data() : nullptr;
}

} // namespace

toast_layer::toast_layer(QWidget* surface)
    : QWidget(surface), label_(new QLabel(this)), clock_(ui_now_ms) {
    obj_set_ignore_layout(this);
    layer_assign(this, surface_layer::toast);
    box(this).size(pct(100), pct(100));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_, 0, Qt::AlignCenter);

    box(label_)
        .size(content, content)
        .bg(theme::panel)
        .radius(toast_radius)
        .border(1, theme::white);
    // The extra pixel leaves room for the 1-pixel border, giving margins of 49 and 17.
    label_->setContentsMargins(toast_pad_x + 1, toast_pad_y + 1, toast_pad_x + 1, toast_pad_y + 1);
    label_->setAlignment(Qt::AlignCenter);

    timer_.setInterval(toast_tick_ms);
    connect(&timer_, &QTimer::timeout, this, &toast_layer::tick);
    hide();
}

void toast_layer::show_message(const QString& text, uint16_t text_color, uint32_t duration_ms,
                               const QFont& font, bool modal) {
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, color565(text_color));
    label_->setPalette(pal);
    label_->setFont(font);
    label_->setText(text);
    duration_ms_ = duration_ms;
    shown_at_ = clock_();
    // A running timer keeps its rhythm, since shown_at_ alone restarts the time. With 100 ms
    // ticks, a 250 ms message can stay up to about 100 ms longer.
    if (!timer_.isActive()) timer_.start();
    setAttribute(Qt::WA_TransparentForMouseEvents, !modal);
    show();
    raise();
}

void toast_layer::hide_message() {
    timer_.stop();
    hide();
}

void toast_layer::tick() {
    // Unsigned subtraction survives the clock's wrap: shown at 0xFFFFFFF0 and read at 0x10, the
    // difference is 32 ms.
    if (static_cast<uint32_t>(clock_() - shown_at_) < duration_ms_) return;
    duration_ms_ = 0;
    hide_message();
}

toast_layer* toast_layer_get() {
    QWidget* surface = ui_surface();
    shell_context* shell = shell_current();
    if (shell == nullptr) return nullptr;
    QPointer<toast_layer>& layer = shell->toast;
    // Deleting clears the QPointer, so the next line makes a container on the new surface, or null
    // is returned when there is none.
    if (layer != nullptr && layer->parentWidget() != surface) delete layer.data();
    if (layer == nullptr && surface != nullptr) layer = new toast_layer(surface);
    return layer;
}

toast_layer* toast_show(const QString& text, uint16_t text_color, uint32_t duration_ms,
                        const QFont* font, bool modal) {
    toast_layer* layer = toast_layer_get();
    if (layer != nullptr)
        layer->show_message(text, text_color, duration_ms, font != nullptr ? *font : font_16(),
                            modal);
    return layer;
}

void toast_hide() {
    if (toast_layer* layer = toast_slot()) layer->hide_message();
}

void ui_bring_to_front(QWidget* w) {
    layer_raise(w);
}

} // namespace vk
