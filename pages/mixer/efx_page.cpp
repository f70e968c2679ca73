#include "pages/mixer/efx_page.h"

#include <QEvent>
#include <QLabel>

#include "model/effect_table.h"
#include "model/param_table.h"
#include "pages/mixer/kit/channel_page_layout.h"
#include "storage/resource_store.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/fonts.h"
#include "ui/base/press_timing.h"
#include "ui/base/theme.h"
#include "ui/base/ui_surface.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/choice_popup.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int effect_share = 26; // percent of the controls row
constexpr int input_share = 9;
constexpr int separator_share = 95;
constexpr int sends_per_row = 4;
constexpr int gap = 8;
constexpr QPoint choose_pos{4, 2};
constexpr int edit_inset = 2;
constexpr char edit_image_path[] = "res/common/img_edit.png";

// The widget the popups cover: the surface, or the page's window before the
// surface exists (tests building a page alone).
QWidget* popup_parent(QWidget* page) {
    QWidget* surface = ui_surface();
    return surface != nullptr ? surface : page->window();
}

} // namespace

// The controls row holds the effect tiles, the sends and the "输入" button,
// apart by separators.
efx_view::efx_view(page_services& s, QWidget* host)
    : channel_page_view(s, host, kind_effect, page) {
    QWidget* controls = build_frame();
    build_effect_tiles(controls);
    channel_separator(controls, separator_share, theme::channel_control_border);
    // Row 1: aux 1-4; row 2: aux 5, aux 6, main left and right.
    sends_ = add_sends(controls, send_count, send_function, sends_per_row, main_left_tile);
    channel_separator(controls, separator_share, theme::channel_control_border);
    build_input_button(controls);
    build_popups();
    finish_building({page_chinfo});
    selection().set_on_chosen([this](QWidget*) { show_edit_image(); });
    bind_controls();
    set_texts();
}

efx_view::~efx_view() {
    delete program_popup_;
    delete type_popup_;
}

// "效果" over "参数1" and "参数2".
void efx_view::build_effect_tiles(QWidget* row) {
    auto* column = new QWidget(row);
    box(column).size(pct(effect_share), pct(100)).column(gap);
    auto* top = new QWidget(column);
    box(top).size(pct(100), grow()).row(gap);
    effect_ = add_tile(top, effect_fn::effect_type, "-");
    new press_timing(effect_, {nullptr, [this] { open_type_popup(); }, nullptr});
    auto* bottom = new QWidget(column);
    box(bottom).size(pct(100), grow()).row(gap);
    param1_ = add_tile(bottom, effect_fn::param1, "-", false);
    param2_ = add_tile(bottom, effect_fn::param2, "-", false);
    build_effect_overlays();
}

// "选择效果" at the tile's top left, looking like a button, opens the program
// popup; the edit image at its top right, shown for user programs only, the
// type popup.
void efx_view::build_effect_overlays() {
    choose_ = new QLabel(effect_);
    choose_->setFont(font_16());
    pressable_look(choose_);
    choose_->move(choose_pos);
    on_click(choose_, [this] { open_program_popup(); });
    edit_ = new image_button(res_path(edit_image_path), effect_);
    obj_set_hidden(edit_, true);
    QObject::connect(edit_, &image_button::clicked, this, [this] { open_type_popup(); });
    effect_->installEventFilter(this);
}

void efx_view::build_input_button(QWidget* row) {
    auto* column = new QWidget(row);
    box(column).size(pct(input_share), pct(100)).column(0, flex_align::center);
    input_ = channel_row_button(column, palette::blue);
    input_->set_border(1, theme::channel_control_border);
    box(input_).size(pct(100), pct(50));
    QObject::connect(input_, &label_button::clicked, this, [this] { show_sends(); });
}

void efx_view::build_popups() {
    QWidget* parent = popup_parent(this);
    program_popup_ = new choice_popup(parent);
    program_popup_->set_on_confirm([this](int index) { pick_program(index); });
    type_popup_ = new choice_popup(parent);
    type_popup_->set_on_confirm([this](int index) { pick_type(index); });
}

bool efx_view::eventFilter(QObject* watched, QEvent* e) {
    if (watched == effect_ && e->type() == QEvent::Resize)
        edit_->move(effect_->width() - edit_->width() - edit_inset, edit_inset);
    return channel_page_view::eventFilter(watched, e);
}

int efx_view::send_function(int index) {
    if (index < effect_fn::aux_sends) return effect_fn::aux_send_first + index;
    return index == main_left_tile ? effect_fn::main_send_left : effect_fn::main_send_right;
}

// Fixed texts and the popups' entries for this unit: the program popup
// "k. name", the type popup the names alone.
void efx_view::set_texts() {
    channel_page_view::set_texts();
    choose_->setText(ui_tr("选择效果"));
    choose_->adjustSize();
    // The title centred between the label and the edit image.
    effect_->set_title_insets(choose_pos.x() + choose_->width(), edit_->width() + edit_inset);
    input_->set_text(ui_tr("输入"));
    for (int i = 0; i < send_count; ++i) {
        const QString title = i < main_left_tile
                                  ? QString::asprintf(vk::tr("辅助输出%d"), i + 1)
                                  : ui_tr(i == main_left_tile ? "主输出(左)" : "主输出(右)");
        sends_[static_cast<size_t>(i)]->set_title(title.toStdString());
    }
    QStringList programs;
    QStringList types;
    for (int i = 1; i <= effect_fn::types_per_unit; ++i) {
        const QString type =
            QString::fromUtf8(effect_name(i + effect_fn::types_per_unit * channel()));
        programs << QStringLiteral("%1. %2").arg(i).arg(type);
        types << type;
    }
    program_popup_->set_title(ui_tr("选择效果程序"));
    program_popup_->set_texts(programs, ui_tr("取消"), ui_tr("确认"));
    type_popup_->set_title(ui_tr("选择用户程序的效果类型"));
    type_popup_->set_texts(types, ui_tr("取消"), ui_tr("确认"));
}

uint16_t efx_view::program_id() const {
    return static_cast<uint16_t>(id_effect_program_first + channel());
}

uint16_t efx_view::program() const {
    return services().table.param_get(program_id());
}

bool efx_view::user_program() const {
    return program() >= effect_fn::user_program_first;
}

} // namespace vk
