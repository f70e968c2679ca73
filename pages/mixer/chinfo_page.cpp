#include "pages/mixer/chinfo_page.h"

#include <QGridLayout>

#include "model/param_table.h"
#include "model/param_vocab.h"
#include "model/value_convert.h"
#include "model/value_limits.h"
#include "pages/mixer/bus_sends.h"
#include "pages/mixer/kit/channel_page_layout.h"
#include "ui/base/box.h"
#include "ui/base/click.h"
#include "ui/base/cover.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/navigation.h"
#include "ui/kit/overlay_switcher.h"
#include "ui/kit/page_services.h"
#include "ui/kit/switcher_lookup.h"
#include "ui/widgets/chinfo_strip.h"
#include "ui/widgets/label_button.h"

namespace vk {

namespace {

constexpr uint8_t backdrop_opa = 153;
constexpr int panel_share = 90; // percent of the host page
constexpr int panel_pad = 8;
constexpr int panel_radius = 12;
constexpr int cell_gap = 4;
constexpr int grid_columns = 9;
constexpr int grid_rows = 4;
constexpr int stereo_id_px = 18;
constexpr uint16_t input_cell_bg = 0x8430;
constexpr uint16_t effect_cell_bg = 0xF567;

// A send's level, dimmed with the off tag while the send is switched off.
void show_send_level(chinfo_strip* c, bool second, uint16_t raw) {
    c->set_level(second, value_shown(vt_send, raw));
    c->set_off(second, QString::fromStdString(send_off_tag(raw)));
}

// Grid places: inputs 0-20 fill rows 0 and 1 and start row 2; PC/MP3 and the
// two effects follow in row 2.
constexpr int pc_cell_column = 3;
constexpr int source_row = 2;

QPoint cell_place(int index) {
    if (index < bus_source_inputs) return {index % grid_columns, index / grid_columns};
    return {pc_cell_column + index - bus_source_inputs, source_row};
}

// The fader of each source: asked for when the overlay is shown.
uint16_t fader_id(strip_tag source) {
    return param_id_of(source.kind, source.n, fader_function(source.kind));
}

} // namespace

chinfo_view::chinfo_view(page_services& s, QWidget* host) : page_view(s, host), meters_(s) {
    auto* backdrop = new cover(this, theme::black, backdrop_opa);
    box(backdrop).column(0, flex_align::center, flex_align::center);
    auto* panel = new QWidget(backdrop);
    box(panel)
        .size(pct(panel_share), pct(panel_share))
        .pad(panel_pad)
        .bg(theme::black)
        .radius(panel_radius)
        .column(cell_gap);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    backdrop->set_glow(panel, theme::green, panel_radius);
    // Esc closes the overlay, as its close button does.
    backdrop->set_on_escape([this] { close(); });
    head_ = overlay_head_build(panel);
    QObject::connect(head_.close, &label_button::clicked, this, [this] { close(); });
    auto* grid_box = new QWidget(panel);
    box(grid_box).size(pct(100), grow());
    build_cells(grid_box);
    backdrop->show_in_front();
    bind_meters();
    timer_.setInterval(tick_ms);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void chinfo_view::build_cells(QWidget* panel) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(cell_gap);
    for (int c = 0; c < grid_columns; ++c)
        grid->setColumnStretch(c, 1);
    for (int r = 0; r < grid_rows; ++r)
        grid->setRowStretch(r, 1);
    for (int i = 0; i < bus_source_count; ++i) {
        const strip_tag source = bus_source(i);
        auto* cell = new chinfo_strip(panel);
        box(cell).size(grow(), grow());
        box(cell).bg(source.kind == kind_effect ? effect_cell_bg : input_cell_bg);
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        const QPoint at = cell_place(i);
        grid->addWidget(cell, at.y(), at.x());
        on_click(cell, [this, i] { open_source(i); });
        cells_[static_cast<size_t>(i)] = cell;
    }
}

// Meter 1 reads the source's own byte, meter 2 (stereo sources) its partner's.
void chinfo_view::bind_meters() {
    const channel_model& channels = services().table.channels();
    for (int i = 0; i < bus_source_count; ++i) {
        const strip_tag source = bus_source(i);
        std::vector<level_meter*> meters = {cell(i)->meter(false)};
        if (channels.chan_is_pair(source.kind, source.n)) meters.push_back(cell(i)->meter(true));
        meters_.add_strip(source.kind, source.n, meters);
    }
}

void chinfo_view::leave() {
    timer_.stop();
}

void chinfo_view::update(int) {
    show_title();
    show_names();
    if (!timer_.isActive()) timer_.start();
    for (int i = 0; i < bus_source_count; ++i)
        param_refresh(services(), fader_id(bus_source(i)));
    recompute();
}

// Stereo sources: the id in the smaller font and two meters. Ids: "EFX1",
// "CH5", "CH21/22", and PC/MP3 by its name.
void chinfo_view::show_names() {
    const channel_model& channels = services().table.channels();
    for (int i = 0; i < bus_source_count; ++i) {
        const strip_tag source = bus_source(i);
        chinfo_strip* c = cell(i);
        const bool stereo = channels.chan_is_pair(source.kind, source.n);
        c->show_second_meter(stereo);
        if (stereo) c->id_label()->setFont(font_get(stereo_id_px));
        const QString short_name =
            QString::fromStdString(channels.chan_short_name(source.kind, source.n));
        if (source.kind == kind_effect)
            c->set_id(QStringLiteral("EFX") + short_name);
        else if (i == bus_source_inputs)
            c->set_id(QString::fromStdString(channels.chan_name(source.kind, source.n)));
        else
            c->set_id(QStringLiteral("CH") + short_name);
        c->set_name(QString::fromStdString(strip_display_name(services(), source.kind, source.n)));
    }
}

// "Sends to AUX1 Monitors": the bus as its page's title names it.
void chinfo_view::show_title() {
    head_.title->setText(
        ui_tr("发送到 %1")
            .arg(QString::fromStdString(channel_title(services(), bus_.kind, bus_.n))));
}

void chinfo_view::param_changed(uint16_t id, uint16_t, bool) {
    const int type = param_type(id);
    if (type == vt_fader || type == vt_send) stale_ = true;
}

void chinfo_view::channel_name(int strip, const char*) {
    if (strip == chan_strip(bus_.kind, bus_.n)) show_title();
    for (int i = 0; i < bus_source_count; ++i) {
        const strip_tag source = bus_source(i);
        if (chan_strip(source.kind, source.n) == strip)
            cell(i)->set_name(
                QString::fromStdString(strip_display_name(services(), source.kind, source.n)));
    }
}

void chinfo_view::set_bus(int kind, int n) {
    bus_ = {kind, n};
    show_title();
    for (chinfo_strip* c : cells_)
        c->set_stereo(bus_is_stereo(bus_));
    recompute();
}

void chinfo_view::tick() {
    // Nothing to show while the host keeps the overlay hidden.
    if (!isVisible()) {
        timer_.stop();
        return;
    }
    meters_.display_tick();
    meters_.request_tick();
    if (stale_) recompute();
}

void chinfo_view::recompute() {
    stale_ = false;
    ++recomputes_;
    for (int i = 0; i < bus_source_count; ++i)
        show_sends(i);
}

// The level in dB of each send, and the "P" badge of the first send's bit 15.
// A source without a send into the bus (an effect into an effect) is hidden.
void chinfo_view::show_sends(int index) {
    const channel_model& channels = services().table.channels();
    const param_table& table = services().table;
    const strip_tag source = bus_source(index);
    chinfo_strip* c = cell(index);
    const uint16_t first = bus_send_id(channels, bus_, source, false);
    obj_set_hidden(c, first == param_none);
    if (first == param_none) return;
    const uint16_t raw = table.param_get(first);
    obj_set_hidden(c->badge(), !level_has_bit15(raw));
    show_send_level(c, false, raw);
    const uint16_t second = bus_send_id(channels, bus_, source, true);
    if (second != param_none) show_send_level(c, true, table.param_get(second));
}

std::vector<uint16_t> chinfo_view::shown_ids() const {
    const channel_model& channels = services().table.channels();
    std::vector<uint16_t> ids;
    for (int i = 0; i < bus_source_count; ++i)
        for (const bool second : {false, true}) {
            const uint16_t id = bus_send_id(channels, bus_, bus_source(i), second);
            if (id != param_none) ids.push_back(id);
        }
    return ids;
}

// The source's page opens with this bus as the way back, left in the
// services only while the page is shown.
void chinfo_view::open_source(int index) {
    const strip_tag source = bus_source(index);
    services().return_target = {bus_.kind, bus_.n};
    ui_show_page(source.kind == kind_effect ? page_efx : page_input, source.n);
    services().return_target = {};
}

void chinfo_view::close() {
    overlay_close(this);
    timer_.stop();
}

void chinfo_show_bus(overlay_switcher& sw, int kind, int n) {
    sw.show_page(page_chinfo, n);
    if (chinfo_view* v = chinfo_page::view(view_switcher_page(sw.switcher(), page_chinfo)))
        v->set_bus(kind, n);
}

} // namespace vk
