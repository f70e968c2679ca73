#include "ui/kit/overlay_panel.h"

#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/shadow_behind.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int shadow_width = 20;
constexpr int close_side = 48;
constexpr int close_font_px = 48;
constexpr uint16_t close_color = 0xC618;

// Keeps the shadow's shape on the panel's rounded box.
class shadow_fit : public QObject {
public:
    shadow_fit(QWidget* panel, shadow_behind* shadow, int radius)
        : QObject(panel), panel_(panel), shadow_(shadow), radius_(radius) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == panel_ && e->type() == QEvent::Resize)
            shadow_->set_shape(QRectF(panel_->rect()), radius_);
        return false;
    }

private:
    QWidget* panel_;
    shadow_behind* shadow_;
    int radius_;
};

} // namespace

QWidget* overlay_panel_build(QWidget* page, int pad, int radius) {
    auto* panel = new QWidget(page);
    box(panel).pad(pad).bg(theme::black).radius(radius);
    auto* shadow = new shadow_behind(panel, {color565(theme::green), shadow_width, 0});
    shadow->set_on(true);
    new shadow_fit(panel, shadow, radius);
    return panel;
}

label_button* overlay_close_button(QWidget* panel, int inset) {
    auto* close = new label_button(panel);
    obj_set_ignore_layout(close);
    close->set_text(QStringLiteral("\u00D7"));
    close->label()->setFont(font_get(close_font_px));
    close->set_colors(theme::black, theme::red, theme::black);
    close->set_border(2, theme::channel_control_border);
    close->set_radius(close_side / 2);
    set_text_color(close, close_color);
    close->setFixedSize(close_side, close_side);
    close->move(inset, inset);
    return close;
}

} // namespace vk
