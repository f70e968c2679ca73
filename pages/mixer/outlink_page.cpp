/*
 * Builds a panel of checkable aux output buttons over a dimmed backdrop and keeps them in step
 * with one parameter word, id_main_follow. The table's word reaches the buttons through the
 * binding and show_mask; a click goes the other way, through write_mask, which rebuilds the whole
 * word from the buttons. The constructor builds the widgets and binds the word, and update then
 * refreshes the texts and names and requests the word again.
 */
#include "pages/mixer/outlink_page.h"

#include <QGridLayout>

#include "model/param_table.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/overlay_panel.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint8_t backdrop_opa = 153;
constexpr int panel_share = 80; // percent of the page, both ways
constexpr int panel_pad = 12;
constexpr int panel_radius = 12;
constexpr int columns = 3;
constexpr QSize button_size{256, 80};
constexpr int button_radius = 4;
constexpr int button_gap = 12;
constexpr uint16_t button_bg = 0x4208;
constexpr int head_gap = 8;

} // namespace

outlink_view::outlink_view(page_services& s, QWidget* host) : page_view(s, host) {
    box(this).bg(theme::black, backdrop_opa).column(0, flex_align::center, flex_align::center);
    QWidget* panel = overlay_panel_build(this, panel_pad, panel_radius);
    box(panel)
        .size(pct(panel_share), pct(panel_share))
        .column(head_gap, flex_align::start, flex_align::center);
    head_ = overlay_head_build(panel);
    close_ = head_.close;
    QObject::connect(close_, &label_button::clicked, this, [this] { overlay_close(this); });
    // The buttons in the middle of the room under the head.
    box(new QWidget(panel)).size(1, grow());
    build_buttons(panel);
    box(new QWidget(panel)).size(1, grow());
    set_texts();
    bindings().bind(id_main_follow, [this](uint16_t mask) { show_mask(mask); });
}

// Two rows of three, aux outputs 1-3 over 4-6.
void outlink_view::build_buttons(QWidget* panel) {
    auto* grid_box = new QWidget(panel);
    auto* grid = new QGridLayout(grid_box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(button_gap);
    for (int k = 0; k < output_fn::aux_count; ++k) {
        auto* b = new label_button(grid_box);
        b->setCheckable(true);
        b->set_colors(button_bg, button_bg, palette::blue);
        b->set_radius(button_radius);
        b->label()->setFont(font_24());
        set_text_color(b, theme::white);
        box(b).size(button_size.width(), button_size.height());
        // Fills row by row: k = 4, aux output 5, lands in row 1, column 1.
        grid->addWidget(b, k / columns, k % columns);
        // Tied to clicked, not toggled: Qt's setChecked emits toggled on a change, so show_mask
        // would otherwise write back the word it is showing.
        QObject::connect(b, &label_button::clicked, this, [this] { write_mask(); });
        buttons_[static_cast<size_t>(k)] = b;
    }
}

void outlink_view::set_texts() {
    head_.title->setText(ui_tr("辅助输出群组"));
    overlay_head_caption(head_, ui_tr("选中的辅助输出推子跟随主输出推子"));
}

// The argument is ignored because the panel covers the same aux outputs whichever channel it is
// opened for.
void outlink_view::update(int) {
    set_texts();
    show_names();
    param_refresh(services(), id_main_follow);
}

void outlink_view::enter() {
    close_->raise();
}

// Both arguments are ignored: a rename of any strip rereads all the labels.
void outlink_view::channel_name(int, const char*) {
    show_names();
}

void outlink_view::show_names() {
    for (int k = 0; k < output_fn::aux_count; ++k)
        buttons_[static_cast<size_t>(k)]->set_text(
            QString::fromStdString(strip_display_name(services(), kind_output, k)));
}

void outlink_view::show_mask(uint16_t mask) {
    // Bits above the last button are ignored here.
    for (int k = 0; k < output_fn::aux_count; ++k)
        buttons_[static_cast<size_t>(k)]->setChecked((mask >> k) & 1);
}

// Button k is bit k; the bits above the six outputs are written as 0.
void outlink_view::write_mask() {
    // One click rewrites every output's bit, so the buttons must already show the table's word or
    // other memberships change too. With aux outputs 1 and 3 checked, k = 0 and k = 2 give 1 | 4 =
    // 5.
    uint16_t mask = 0;
    for (int k = 0; k < output_fn::aux_count; ++k)
        if (buttons_[static_cast<size_t>(k)]->isChecked()) mask |= static_cast<uint16_t>(1u << k);
    services().table.param_set(id_main_follow, mask);
}

} // namespace vk
