#include "pages/mixer/charts_placeholder.h"

#include "ui/box.h"
#include "ui/overlay_switcher.h"
#include "ui/theme.h"
#include "ui/ui_tr.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int panel_share = 80; // percent of the page
constexpr int panel_pad = 12;
constexpr int panel_radius = 12;
constexpr int close_side = 48;
constexpr int close_font_px = 24;
constexpr uint16_t close_color = 0xC618;

} // namespace

charts_placeholder_view::charts_placeholder_view(page_services& s, QWidget* host)
    : page_view(s, host) {
    box(this).bg(theme::black, backdrop_opa).column(0, flex_align::center, flex_align::center);
    auto* panel = new QWidget(this);
    box(panel)
        .size(pct(panel_share), pct(panel_share))
        .pad(panel_pad)
        .bg(theme::black)
        .radius(panel_radius)
        .column(0, flex_align::center, flex_align::center);
    title_ = new QLabel(ui_tr("噪声门／限幅"), panel);
    title_->setFont(font_24());
    set_text_color(title_, theme::grey);
    close_ = new label_button(panel);
    // The panel's column would centre the button along with the title; taken out of the layout, it
    // keeps the corner place that move() gives it below.
    obj_set_ignore_layout(close_);
    close_->set_text(QStringLiteral("\u00D7"));
    close_->label()->setFont(font_get(close_font_px));
    close_->set_colors(theme::black, theme::red, theme::black);
    close_->set_border(2, theme::channel_control_border);
    // Half the side, 24 of 48, turns the square button into a circle.
    close_->set_radius(close_side / 2);
    set_text_color(close_, close_color);
    close_->setFixedSize(close_side, close_side);
    close_->move(panel_pad, panel_pad);
    QObject::connect(close_, &label_button::clicked, this, [this] { overlay_close(this); });
}

} // namespace vk
