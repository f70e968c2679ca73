/*
 * Builds the dynamics overlays for inputs and outputs with one class, steered by a
 * dynamics_channel record that names the channel kind, whether there is a gate, and the function
 * numbers to use. The constructor lays out the columns from left to right, then connects the
 * controls to the table through bind_controls(). Tiles are entered in the selection as they are
 * made, and the adjust column, like the encoder, changes the selected one. Function numbers become
 * parameter ids when they are needed, so the same widgets serve whichever channel update() chose
 * last.
 */
#include "pages/mixer/dynamics_page.h"

#include <QLabel>

#include "pages/mixer/kit/channel_page_layout.h"
#include "ui/base/box.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/overlay_panel.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/adjust_column.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/gate_graph.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/value_cell.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int panel_share = 80; // percent of the page, both ways
constexpr int panel_pad = 12;
constexpr int panel_gap = 4;
constexpr int panel_radius = 12;
constexpr int separator_share = 80;
constexpr int column_gap = 8;
// Without a gate the limiter column takes this percentage of the panel's width instead of growing
// beside another column.
constexpr int limiter_only_share = 80;
constexpr int limiter_only_top = 24;
constexpr int tile_height = 80;
constexpr int adjust_width = 100;
constexpr int adjust_share = 70;

// Gate levels: -120 ... 0 dB, unlabelled at -120.
constexpr dyn_grid_entry gate_levels[] = {{-120, ""},   {-100, "-100"}, {-80, "-80"}, {-60, "-60"},
                                          {-40, "-40"}, {-20, "-20"},   {0, "0"}};
// The transfer curve: input -80 ... +10 dB labelled every 20 dB and at 10;
// output labelled every 10 dB but at -80.
constexpr dyn_grid_entry curve_inputs[] = {{-80, "-80"}, {-70, ""}, {-60, "-60"}, {-50, ""},
                                           {-40, "-40"}, {-30, ""}, {-20, "-20"}, {-10, ""},
                                           {0, "0"},     {10, "10"}};
// The same ten steps as curve_inputs, -80 to 10 by tens, so both axes have the same grid and
// differ in their labels alone.
constexpr dyn_grid_entry curve_outputs[] = {{-80, ""},    {-70, "-70"}, {-60, "-60"}, {-50, "-50"},
                                            {-40, "-40"}, {-30, "-30"}, {-20, "-20"}, {-10, "-10"},
                                            {0, "0"},     {10, "10"}};

// Takes the array by reference so that its length is deduced, 7 for gate_levels; the graphs are
// given a pointer and this count. A plain pointer would not compile here.
template <size_t N> constexpr int count_of(const dyn_grid_entry (&)[N]) {
    return static_cast<int>(N);
}

// The values go by position, so their order matters. The list at the end is what request_channel()
// asks for and dispatches, in this order; it also holds limiter_spare and limiter_gain, which have
// no tile.
const dynamics_channel input_dynamics = {
    kind_input,
    true,
    input_fn::limiter_on,
    input_fn::limiter_ratio,
    input_fn::limiter_attack,
    input_fn::limiter_release,
    input_fn::limiter_threshold,
    {input_fn::gate_on, input_fn::gate_threshold, input_fn::limiter_on, input_fn::limiter_ratio,
     input_fn::limiter_attack, input_fn::limiter_release, input_fn::limiter_threshold,
     input_fn::limiter_spare, input_fn::limiter_gain}};

// With false in second place the constructor builds no gate column or separator and
// bind_controls() binds no gate function, so the list names none either.
const dynamics_channel output_dynamics = {kind_output,
                                          false,
                                          output_fn::limiter_on,
                                          output_fn::limiter_ratio,
                                          output_fn::limiter_attack,
                                          output_fn::limiter_release,
                                          output_fn::limiter_threshold,
                                          {output_fn::limiter_on, output_fn::limiter_ratio,
                                           output_fn::limiter_attack, output_fn::limiter_release,
                                           output_fn::limiter_threshold, output_fn::limiter_gain}};

QWidget* separator(QWidget* parent) {
    auto* line = new QWidget(parent);
    box(line).size(1, pct(separator_share)).bg(theme::channel_control_border);
    return line;
}

} // namespace

// Inputs get the gate and the limiter side by side.
charts_view::charts_view(page_services& s, QWidget* host)
    : dynamics_view(s, host, input_dynamics) {}

// Outputs get the limiter alone.
outcomp_view::outcomp_view(page_services& s, QWidget* host)
    : dynamics_view(s, host, output_dynamics) {}

// The selection gets its lookup before any tile exists; this works because target_of() searches
// tiles_ at the time of the call. The order of the build calls sets the order of the columns in
// the panel's row.
dynamics_view::dynamics_view(page_services& s, QWidget* host, const dynamics_channel& channel)
    : page_view(s, host), channel_(channel),
      selection_(s.table, [this](QWidget* member) { return target_of(member); }) {
    box(this).bg(theme::black, backdrop_opa).column(0, flex_align::center, flex_align::center);
    QWidget* panel = build_panel();
    if (channel_.gate) {
        auto* gate = new QWidget(panel);
        box(gate).size(grow(), pct(100)).column(column_gap);
        build_gate(gate);
        separator(panel);
    }
    auto* limiter = new QWidget(panel);
    if (channel_.gate)
        box(limiter).size(grow(), pct(100)).column(column_gap);
    else
        box(limiter).size(pct(limiter_only_share), pct(100)).column(column_gap);
    // Alone in the panel, the limiter column starts 24 lower.
    if (!channel_.gate) limiter->setContentsMargins(0, limiter_only_top, 0, 0);
    build_limiter(limiter);
    build_adjust(panel);
    build_close(panel);
    // The column's steps go in as encoder 0, the number encoder() passes on to
    // selection_.adjust(), so the screen and the knob share one path. adjust_ must have been built
    // by now.
    selection_.attach(adjust_, [this](int delta) { encoder(0, delta); });
    // The id is worked out at each call, since the ratio's id changes with the channel shown.
    // this-> is needed because the lambda's parameter hides the method id().
    selection_.set_reversed([this](uint16_t id) { return id == this->id(channel_.ratio); });
    // Must follow the build calls: the bindings for the value texts capture the tile pointers by
    // value, and would keep unset ones if made earlier.
    bind_controls();
    set_texts();
}

// The overlay's black panel with its green shadow, a row of the columns.
QWidget* dynamics_view::build_panel() {
    QWidget* panel = overlay_panel_build(this, panel_pad, panel_radius);
    box(panel)
        .size(pct(panel_share), pct(panel_share))
        .row(panel_gap, flex_align::start, flex_align::center);
    return panel;
}

// Round, floating at the panel's top left, red while pressed.
void dynamics_view::build_close(QWidget* panel) {
    close_ = overlay_close_button(panel, panel_pad);
    QObject::connect(close_, &label_button::clicked, this, [this] { close(); });
}

// A centred title with its on switch.
QWidget* dynamics_view::title_row(QWidget* column, QLabel*& title, toggle_switch*& on) {
    // The label and the switch are handed back through the reference parameters, so the gate and
    // the limiter can each fill their own members. The label stays empty until set_texts().
    auto* row = new QWidget(column);
    box(row).size(pct(100), content).row(column_gap * 2, flex_align::center, flex_align::center);
    title = new QLabel(row);
    title->setFont(font_24());
    set_text_color(title, theme::white);
    on = new toggle_switch(row);
    return row;
}

void dynamics_view::build_gate(QWidget* column) {
    title_row(column, gate_title_, gate_on_);
    QObject::connect(gate_on_, &toggle_switch::clicked, this, [this] { gate_switched(); });
    // The first grid is empty, null with a count of 0; the levels are the one grid given.
    gate_ = new gate_graph(column, nullptr, 0, gate_levels, count_of(gate_levels));
    box(gate_).size(pct(100), grow());
    gate_->set_indicator_color(theme::green);
    // Fixed times, for the drawing alone. gate_dragged() puts the same three back after each drag,
    // so a change here has to be made there too.
    gate_->set_attack(gate_attack_shown);
    gate_->set_hold(gate_hold_shown);
    gate_->set_release(gate_release_shown);
    QObject::connect(gate_, &gate_graph::value_changed, this, [this] { gate_dragged(); });
    auto* row = new QWidget(column);
    box(row).size(pct(100), tile_height).row(column_gap);
    // The text given to a tile is a first filling; update() dispatches the table's value over it.
    gate_threshold_ = make_tile(row, input_fn::gate_threshold, "0dB");
    // Half the row, though no second tile stands beside it.
    box(gate_threshold_).size(pct(50), pct(100));
}

// Title and switch, the transfer curve, then the tiles: two rows of two
// beside the gate, one row of four alone.
void dynamics_view::build_limiter(QWidget* column) {
    title_row(column, limiter_title_, limiter_on_);
    QObject::connect(limiter_on_, &toggle_switch::clicked, this, [this] { limiter_switched(); });
    curve_ = new comp_graph(column, curve_inputs, count_of(curve_inputs), curve_outputs,
                            count_of(curve_outputs));
    // The graph takes the height the tiles leave: beside the gate they use 80 + 8 + 80 = 168,
    // alone just 80.
    box(curve_).size(pct(100), grow());
    curve_->set_indicator_color(theme::yellow);
    QObject::connect(curve_, &comp_graph::value_changed, this, [this] { curve_dragged(); });
    const auto tile_row = [column] {
        auto* row = new QWidget(column);
        box(row).size(pct(100), tile_height).row(column_gap);
        return row;
    };
    QWidget* row = tile_row();
    threshold_ = make_tile(row, channel_.threshold, "0dB");
    ratio_ = make_tile(row, channel_.ratio, "1:1.0");
    // Tiles made from here on go into the new row. Without a gate, row still points at the first
    // one, so attack and release join threshold and ratio there.
    if (channel_.gate) row = tile_row();
    attack_ = make_tile(row, channel_.attack, "10ms");
    release_ = make_tile(row, channel_.release, "100ms");
}

// "+", the drag strip and "-" in the upper part of a narrow column.
void dynamics_view::build_adjust(QWidget* panel) {
    auto* column = new QWidget(panel);
    // Keeps its fixed width, whatever the other columns take.
    box(column).size(adjust_width, pct(100)).column();
    adjust_ = new adjust_column(column);
    box(adjust_).size(pct(100), pct(adjust_share));
}

// Each tile is entered twice: in selection_, so that it can be selected, and in tiles_, where
// target_of() finds its function. A tile missing from tiles_ would get an empty target. The
// function is stored rather than the id, so the entry stays right when the channel changes.
value_cell* dynamics_view::make_tile(QWidget* row, int function, const char* first_text) {
    value_cell* cell = channel_tile(row, first_text);
    selection_.add(cell);
    tiles_.push_back({cell, function});
    return cell;
}

// Called by the constructor and again by each update(). The gate's title and tile are tested
// because an output overlay never creates them; the limiter's widgets exist in both overlays.
void dynamics_view::set_texts() {
    if (gate_title_ != nullptr) gate_title_->setText(ui_tr("噪声门"));
    limiter_title_->setText(ui_tr("限幅"));
    if (gate_threshold_ != nullptr) gate_threshold_->set_title(vk::tr("阈值"));
    threshold_->set_title(vk::tr("阈值"));
    ratio_->set_title(vk::tr("比例"));
    attack_->set_title(vk::tr("启动时间"));
    release_->set_title(vk::tr("释放时间"));
}

} // namespace vk
