/*
 * Puts a box with one line of text over the middle of its parent and hides it when a timer runs
 * out. Each show_level call measures the box anew, centres it, raises it and starts the timer
 * again.
 */
#include "ui/shell/headphone_popup.h"

#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int pad = 16;
constexpr int radius = 12;
constexpr uint16_t box_bg = 0x2104;

} // namespace

headphone_popup::headphone_popup(QWidget* parent)
    : QWidget(parent), hide_timer_(clock_, [this] { hide(); }) {
    obj_set_ignore_layout(this);
    box(this).pad(pad).bg(box_bg).radius(radius).border(1, theme::channel_control_border).column();
    label_ = new QLabel(this);
    label_->setFont(font_32());
    set_text_color(label_, palette::orange);
    hide();
}

void headphone_popup::show_level(const QString& level) {
    label_->setText(QString::asprintf(vk::tr("耳机音量: %s"), level.toUtf8().constData()));
    // Resizing comes before centre(), which works from the current width: a 300 px box on a 1280
    // px parent goes to x = 490.
    adjustSize();
    centre();
    show();
    raise();
    hide_timer_.start(shown_ms, false);
}

void headphone_popup::centre() {
    if (parentWidget() == nullptr) return;
    move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
}

} // namespace vk
