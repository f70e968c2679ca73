#include "pages/mixer/dca_page.h"

#include "model/channel_model.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "pages/mixer/layer_page.h"
#include "storage/resource_store.h"
#include "ui/fonts.h"
#include "ui/mixer_context.h"
#include "ui/obj_helpers.h"
#include "ui/ui_root.h"
#include "ui/widgets/image_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/palette.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int page_pad = 32;
constexpr int page_gap = 24;
constexpr uint16_t white = 0xFFFF;
constexpr uint16_t panel_bg = 0x4208;
constexpr int panel_radius = 6;
constexpr int panel_pad = 24;
constexpr int panel_gap = 24;
constexpr uint16_t control_bg = 0x630C;
constexpr uint16_t control_pressed = 0x738E;
constexpr uint16_t back_pressed = 0x051F;
constexpr int on_width = 160;
constexpr int cell_height = 56;
constexpr int cell_gap = 12;
constexpr int on_function = 0;
constexpr char back_image[] = "res/common/img_back.png";

// Cells 0-20 inputs 0-20, 21 input 24, 22-23 effects 0-1, 24-29 aux outputs 0-5.
constexpr int input_cells = 21;
constexpr int pc_input = 24;

QString tr_text(const char* text) {
    return QString::fromUtf8(tr(text));
}

label_button* make_toggle(QWidget* parent, const QString& text, uint16_t checked) {
    auto* b = new label_button(parent);
    b->set_text(text);
    b->setCheckable(true);
    b->set_colors(control_bg, control_pressed, checked);
    set_text_color(b, white);
    return b;
}

} // namespace

dca_view::dca_view(mixer_context& m, QWidget* page)
    : QWidget(page), m_(m), refresh_(this, [this] { refresh(); }) {
    obj_set_box(this, size_pct(100), size_pct(100), page_pad, 255, background, 0, 0);
    obj_set_flex(this, flex_flow::column, flex_align::start, flex_align::center, flex_align::center,
                 page_gap);
    build_header();
    build_panel();
}

// The back image on the left, the title centred over the whole width (a
// spacer as wide as the image balances the row).
QWidget* dca_view::build_header() {
    auto* header = new QWidget(this);
    obj_set_box(header, size_pct(100), size_content, 0, 0, 0, 0, 0);
    obj_set_flex(header, flex_flow::row, flex_align::start, flex_align::center, flex_align::center,
                 0);
    back_ = new image_button(res_path(back_image), header);
    back_->set_pressed_recolor(back_pressed);
    back_->setFixedSize(back_->sizeHint());
    QObject::connect(back_, &image_button::clicked, this, [this] {
        ui_show_page(page_home_layer, layer_argument_last);
        mixer_lights_reset(m_);
    });
    title_ = new QLabel(tr_text("DCA"), header);
    title_->setFont(font_32());
    title_->setAlignment(Qt::AlignCenter);
    obj_set_box(title_, -1, size_content, 0, 0, 0, 0, 0);
    set_text_color(title_, white);
    auto* balance = new QWidget(header);
    balance->setFixedSize(back_->sizeHint());
    return header;
}

QWidget* dca_view::build_panel() {
    auto* panel = new QWidget(this);
    obj_set_box(panel, size_pct(100), size_content, panel_pad, 255, panel_bg, panel_radius, 0);
    obj_set_flex(panel, flex_flow::column, flex_align::start, flex_align::start, flex_align::start,
                 panel_gap);
    on_ = make_toggle(panel, tr_text("开"), palette::green);
    obj_set_box(on_, on_width, cell_height, 8, 0, 0, 4, 0);
    QObject::connect(on_, &label_button::clicked, this, [this] { toggle_on(); });
    for (int r = 0; r < cell_rows; ++r) {
        auto* row = new QWidget(panel);
        obj_set_box(row, size_pct(100), cell_height, 0, 0, 0, 0, 0);
        obj_set_flex(row, flex_flow::row, flex_align::start, flex_align::center, flex_align::center,
                     cell_gap);
        for (int col = 0; col < cell_columns; ++col) {
            const int index = r * cell_columns + col;
            const strip_tag c = cell_channel(index);
            const QString name = QString::fromStdString(m_.table.channels().chan_name(c.kind, c.n));
            label_button* cell = make_toggle(row, name, palette::light_blue);
            obj_set_box(cell, -1, cell_height, 8, 0, 0, 4, 0);
            QObject::connect(cell, &label_button::clicked, this,
                             [this, index] { toggle_cell(index); });
            cells_[static_cast<size_t>(index)] = cell;
        }
    }
    return panel;
}

strip_tag dca_view::cell_channel(int index) {
    if (index < input_cells) return {kind_input, index};
    if (index == input_cells) return {kind_input, pc_input};
    if (index < input_cells + 1 + effect_count) return {kind_effect, index - input_cells - 1};
    return {kind_output, index - input_cells - 1 - effect_count};
}

void dca_view::update(int g) {
    if (g >= 0 && g < group_count) group_ = g;
    title_->setText(QString::fromStdString(m_.table.channels().chan_name(kind_group, group_)));
    refresh_.queue();
    mixer_lights_reset(m_);
}

void dca_view::param_changed(uint16_t id) {
    if (param_class(id) == kind_group) refresh_.queue();
}

void dca_view::refresh() {
    const uint16_t on_id = static_cast<uint16_t>(param_id_of(kind_group, group_, on_function));
    on_->setChecked(m_.table.param_get(on_id) != 0);
    for (int i = 0; i < cell_count; ++i) {
        const strip_tag c = cell_channel(i);
        cells_[static_cast<size_t>(i)]->setChecked(
            m_.table.group_member_get(group_, chan_strip(c.kind, c.n)));
    }
}

void dca_view::toggle_on() {
    const uint16_t id = static_cast<uint16_t>(param_id_of(kind_group, group_, on_function));
    m_.table.param_set(id, m_.table.param_get(id) == 0 ? 1 : 0);
}

// The member bit is toggled from the table; a stereo pair's second strip
// follows, so the pair stays together.
void dca_view::toggle_cell(int index) {
    const strip_tag c = cell_channel(index);
    const int s = chan_strip(c.kind, c.n);
    const bool member = !m_.table.group_member_get(group_, s);
    m_.table.group_member_set(group_, s, member);
    if (m_.table.channels().chan_is_pair(c.kind, c.n))
        m_.table.group_member_set(group_, s + 1, member);
}

dca_view* dca_page::view(QWidget* page) {
    return page->findChild<dca_view*>(QString(), Qt::FindDirectChildrenOnly);
}

void dca_page::create(QWidget* page, int) {
    auto* v = new dca_view(m_, page);
    v->show();
}

void dca_page::update(QWidget* page, int argument) {
    view(page)->update(argument);
}

void dca_page::param_changed(QWidget* page, uint16_t id, uint16_t, bool) {
    view(page)->param_changed(id);
}

} // namespace vk
