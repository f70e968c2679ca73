#include "pages/settings/copy_page.h"

#include <QGridLayout>
#include <algorithm>

#include "model/channel_copy.h"
#include "model/channel_model.h"
#include "model/param_names.h"
#include "model/param_table.h"
#include "model/undo_history.h"
#include "ui/base/box.h"
#include "ui/base/elided_label.h"
#include "ui/base/fonts.h"
#include "ui/base/palette.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/page_services.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/label_button.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int page_pad = 16;
constexpr int section_gap = 64;
constexpr int row_gap = 16;
constexpr int caption_min_width = 80;
constexpr int source_width = 140;
constexpr int source_pad = 4;
constexpr uint16_t source_text = palette::grey_darken_4;
constexpr int copy_width = 128;
constexpr int copy_height = 48;
constexpr int cell_height = 48;
constexpr int cell_gap = 8;
constexpr int grid_columns = 8;
constexpr const char* captions[] = {"源通道", "目标通道"};

label_button* copy_button(QWidget* row) {
    auto* b = new label_button(row);
    b->set_colors(palette::blue_grey, palette::orange, palette::blue_grey);
    set_text_color(b, theme::white);
    box(b).size(copy_width, copy_height);
    return b;
}

label_button* toggle_cell(QWidget* parent) {
    auto* cell = new label_button(parent);
    cell->setCheckable(true);
    cell->set_colors(theme::panel, theme::panel, palette::blue);
    set_text_color(cell, theme::white);
    cell->setMinimumHeight(cell_height);
    return cell;
}

} // namespace

copy_view::copy_view(page_services& s, QWidget* host, channel_copy& copier)
    : page_view(s, host), copier_(copier), clear_timer_([this] { clear_status(); }) {
    box(this).pad(page_pad).column(section_gap, flex_align::center);
    input_.kind = kind_input;
    output_.kind = kind_output;
    build_section(this, input_, "输入通道", copy_input_channels, input_cells);
    build_section(this, output_, "输出通道", copy_output_channels, output_cells);
    // Both source boxes as wide as the wider: the copy buttons line up.
    const int source_box =
        std::max(input_.source->sizeHint().width(), output_.source->sizeHint().width());
    for (section* s : {&input_, &output_})
        s->source->set_min_width(source_box);
    status_timer_.setInterval(status_ms);
    QObject::connect(&status_timer_, &QTimer::timeout, this, [this] { status_tick(); });
}

void copy_view::build_section(QWidget* column, section& s, const char* title, int channels,
                              int cells) {
    auto* part = new QWidget(column);
    box(part).size(pct(100), content).column(row_gap);
    s.title = new QLabel(ui_tr(title), part);
    set_text_color(s.title, theme::white);

    QWidget* source_row = build_row(part, s, captions[0]);
    s.source = new drop_down(source_row);
    // A white box with dark 24 px text; the opened list white, 20 px, the
    // chosen row in the blue of checked controls.
    s.source->setFont(font_24());
    set_text_color(s.source, source_text);
    s.source->set_list_style(theme::white, source_text, palette::blue, font_20());
    // As wide as the longest channel name in either language.
    box(s.source).width(content).pad(source_pad).radius(4).bg(theme::white);
    s.source->set_min_width(source_width);
    QStringList names;
    QStringList every_language;
    const channel_model& model = services().table.channels();
    for (int n = 0; n < channels; ++n) {
        names.push_back(QString::fromStdString(model.chan_name(s.kind, n)));
        every_language << ui_tr_each([&] { return model.chan_name(s.kind, n); });
    }
    s.source->set_options(names);
    s.source->set_fit_texts(every_language);
    s.copy = copy_button(source_row);
    QObject::connect(s.copy, &label_button::clicked, this, [this, &s] { copy_clicked(s); });
    // The rest of the row; a message longer than that ends in "…".
    s.status = new elided_label(source_row);
    box(s.status).size(grow(), content);
    set_text_color(s.status, theme::white);

    build_cells(build_row(part, s, captions[1]), s, channels, cells);
    retranslate(s, title);
}

// A caption cell, then the row's content growing to the right.
QWidget* copy_view::build_row(QWidget* parent, section& s, const char* caption) {
    auto* row = new QWidget(parent);
    box(row).size(pct(100), content).row(row_gap, flex_align::start, flex_align::center);
    auto* label = new QLabel(ui_tr(caption), row);
    label->setMinimumWidth(caption_min_width);
    label->setAlignment(Qt::AlignCenter);
    set_text_color(label, theme::white);
    s.captions.push_back(label);
    return row;
}

// The input cells fill a grid of eight equal columns (cells past the channels
// are hidden and keep their place); the six output cells sit in one line,
// each as wide as its name.
void copy_view::build_cells(QWidget* row, section& s, int channels, int cells) {
    auto* area = new QWidget(row);
    box(area).size(grow(), content);
    if (cells <= grid_columns) {
        box(area).row(cell_gap);
        for (int i = 0; i < cells; ++i)
            s.cells.push_back(toggle_cell(area));
        return;
    }
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(cell_gap);
    for (int c = 0; c < grid_columns; ++c)
        layout->setColumnStretch(c, 1);
    for (int i = 0; i < cells; ++i) {
        label_button* cell = toggle_cell(area);
        box(cell).width(grow()); // its column's width, whatever its name
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(cell, i / grid_columns, i % grid_columns);
        cell->setHidden(i >= channels);
        s.cells.push_back(cell);
    }
}

void copy_view::retranslate(section& s, const char* title) {
    s.title->setText(ui_tr(title));
    for (size_t i = 0; i < s.captions.size(); ++i)
        s.captions[i]->setText(ui_tr(captions[i]));
    s.copy->set_text(ui_tr("复制"));
    for (size_t n = 0; n < s.cells.size(); ++n)
        s.cells[n]->set_text(QString::fromStdString(
            services().table.channels().chan_name(s.kind, static_cast<int>(n))));
}

void copy_view::enter() {
    services().table.param_request(id_current_mode);
    retranslate(input_, "输入通道");
    retranslate(output_, "输出通道");
}

// The checked cells in order are the targets; the source among them is left
// out. A lone target equal to the source is no copy at all.
void copy_view::copy_clicked(section& s) {
    if (copier_.busy()) return;
    // Offline: refused whole (the message says so), not left waiting for
    // writes that were never made.
    if (!services().table.edit_allowed()) return;
    std::vector<int> targets;
    for (size_t i = 0; i < s.cells.size(); ++i)
        if (s.cells[i]->isChecked()) targets.push_back(static_cast<int>(i));
    const int source = s.source->selected();
    if (targets.empty() || (targets.size() == 1 && targets[0] == source)) return;
    // One undo step, named after the source, whatever the number of targets.
    const param_naming naming(services().table.channels(), &services().names);
    std::string label = vk::tr("复制{name}");
    label.replace(label.find("{name}"), 6, naming.channel(param_id_of(s.kind, source, 0)));
    const undo_step step(services().history, label);
    for (int target : targets) {
        if (s.kind == kind_input)
            copier_.copy_input_channel(target, source);
        else
            copier_.copy_output_channel(target, source);
    }
    clear_timer_.cancel();
    s.status->setText(ui_tr("正在复制..."));
    set_text_color(s.status, theme::white);
    if (std::find(copying_.begin(), copying_.end(), s.status) == copying_.end())
        copying_.push_back(s.status);
    if (!status_timer_.isActive()) status_timer_.start();
}

void copy_view::status_tick() {
    if (copier_.busy()) return;
    status_timer_.stop();
    for (QLabel* label : copying_) {
        label->setText(ui_tr("复制完成！"));
        set_text_color(label, theme::green);
    }
    copying_.clear();
    clear_timer_.arm(status_ms);
}

void copy_view::clear_status() {
    input_.status->clear();
    output_.status->clear();
}

} // namespace vk
