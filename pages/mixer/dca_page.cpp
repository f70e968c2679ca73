/*
 * Shows and edits one group: its on switch and a grid of channels that can be its members. The
 * parameter table holds the state; a click writes to the table, and the buttons are redrawn from
 * it by refresh(). Changes to the group's words and calls of update() queue that refresh through a
 * deferred call, so the two paths end in the same redraw. The group number in group_ decides which
 * words are bound, read and written.
 */
#include "pages/mixer/dca_page.h"

#include "model/param_table.h"
#include "pages/mixer/layer_page.h"
#include "platform/input_map.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/back_button.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int on_width = 160;
constexpr int cell_height = 56;
constexpr int cell_gap = 12;

// The caller gives the size: the on switch has a fixed width, while the cells share their row.
// `checked` is the colour that marks the switched-on state.
label_button* make_toggle(QWidget* parent, const QString& text, uint16_t checked) {
    auto* b = new label_button(parent);
    b->set_text(text);
    b->setCheckable(true);
    b->set_colors(theme::control, theme::control_pressed, checked);
    set_text_color(b, theme::white);
    box(b).pad(8).radius(4);
    return b;
}

} // namespace

// The widgets are built before the bindings are made, because refresh() uses on_ and every entry
// of cells_ without testing for null.
dca_view::dca_view(page_services& s, QWidget* host)
    : page_view(s, host), refresh_(this, [this] { refresh(); }) {
    box(this).pad(32).bg(theme::strip_bg).column(24, flex_align::start, flex_align::center);
    build_header();
    build_panel();
    // Any word of the shown group (switch, level, members) redraws the page once.
    for (int f = 0; f < group_fn::count; ++f)
        bindings().bind_function(f, [this](uint16_t) { refresh_.queue(); });
    // Binds group 0, the initial group_, until update() names another.
    bindings().show_channel(kind_group, group_);
}

// Asks for the layer page with layer_argument_last instead of a layer number, then resets the
// mixer lights, as update() does on the way in.
void dca_view::go_back() {
    ui_show_page(page_home_layer, layer_argument_last);
    mixer_lights_reset(services());
}

// The whole word is compared, so Esc without the desktop flag does nothing here.
void dca_view::key(uint32_t key) {
    if (key == (ui_key_esc | desktop_key_flag)) go_back();
}

// The back image on the left, the title centred over the whole width (a
// spacer as wide as the image balances the row).
void dca_view::build_header() {
    auto* header = new QWidget(this);
    box(header).size(pct(100), content).row(0, flex_align::start, flex_align::center);
    back_ = back_button_create(header);
    QObject::connect(back_, &image_button::clicked, this, [this] { go_back(); });
    title_ = new QLabel(ui_tr("DCA"), header);
    title_->setFont(font_32());
    title_->setAlignment(Qt::AlignCenter);
    box(title_).size(grow(1), content);
    set_text_color(title_, theme::white);
    (new QWidget(header))->setFixedSize(back_->sizeHint());
}

void dca_view::build_panel() {
    auto* panel = new QWidget(this);
    box(panel).size(pct(100), content).pad(24).bg(theme::panel).radius(6).column(24);
    on_ = make_toggle(panel, ui_tr("开"), palette::green);
    box(on_).size(on_width, cell_height);
    QObject::connect(on_, &label_button::clicked, this, [this] { toggle_on(); });
    for (int r = 0; r < cell_rows; ++r) {
        auto* row = new QWidget(panel);
        box(row).size(pct(100), cell_height).row(cell_gap, flex_align::start, flex_align::center);
        for (int col = 0; col < cell_columns; ++col) {
            // Cells count along the rows: row 4, column 0 is 4 * 6 + 0 = 24, the first aux output.
            const int index = r * cell_columns + col;
            const strip_tag c = cell_channel(index);
            // The cell texts are read here, once; refresh() sets the checks alone.
            const QString text =
                QString::fromStdString(services().table.channels().chan_name(c.kind, c.n));
            label_button* cell = make_toggle(row, text, palette::light_blue);
            box(cell).size(grow(1), cell_height);
            QObject::connect(cell, &label_button::clicked, this,
                             [this, index] { toggle_cell(index); });
            cells_[static_cast<size_t>(index)] = cell;
        }
    }
}

// Cells 0-23 the bus sources (inputs, PC/MP3, effects), 24-29 aux outputs 0-5.
strip_tag dca_view::cell_channel(int index) {
    if (index < bus_source_count) return bus_source(index);
    return {kind_output, index - bus_source_count};
}

// A number out of range leaves group_ alone, but the rest still runs and redraws the group already
// shown.
void dca_view::update(int g) {
    if (g >= 0 && g < group_count) group_ = g;
    bindings().show_channel(kind_group, group_);
    title_->setText(
        QString::fromStdString(services().table.channels().chan_name(kind_group, group_)));
    // Queued by hand because another group may be shown without any word changing, and the checks
    // would still be the old group's.
    refresh_.queue();
    mixer_lights_reset(services());
}

void dca_view::refresh() {
    const param_table& table = services().table;
    // Any word other than 0 counts as on.
    on_->setChecked(table.param_get(param_id_of(kind_group, group_, group_fn::on)) != 0);
    for (int i = 0; i < cell_count; ++i) {
        const strip_tag c = cell_channel(i);
        cells_[static_cast<size_t>(i)]->setChecked(
            table.group_member_get(group_, chan_strip(c.kind, c.n)));
    }
}

// Decides from the table's word, not from the button's check: 0 becomes 1, anything else becomes
// 0.
void dca_view::toggle_on() {
    const uint16_t id = param_id_of(kind_group, group_, group_fn::on);
    services().table.param_set(id, services().table.param_get(id) == 0 ? 1 : 0);
}

// The member bit is toggled from the table; a stereo pair's second strip
// follows, so the pair stays together.
void dca_view::toggle_cell(int index) {
    param_table& table = services().table;
    const strip_tag c = cell_channel(index);
    const int s = chan_strip(c.kind, c.n);
    // The new state, not the present one. The pair's second strip is given the same value rather
    // than being toggled itself: with the first in and the second out, both end up out.
    const bool member = !table.group_member_get(group_, s);
    table.group_member_set(group_, s, member);
    if (table.channels().chan_is_pair(c.kind, c.n)) table.group_member_set(group_, s + 1, member);
}

} // namespace vk
