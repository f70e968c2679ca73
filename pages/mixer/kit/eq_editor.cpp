/*
 * Ties an equaliser graph and its row of tabs to the parameters of one channel. Values flow from
 * the table through the bindings to both views, and a dragged marker flows back through
 * band_dragged into the table. target_of tells the page which parameter the selected line of a tab
 * edits. The graph and all tabs must exist before bind, which looks the tabs up by position, and
 * show_channel must name the channel before an id is formed for a write or a target.
 */
#include "pages/mixer/kit/eq_editor.h"

#include <QRandomGenerator>
#include <cmath>

#include "model/channel_roles.h"
#include "model/param_table.h"
#include "model/translation.h"
#include "model/value_convert.h"
#include "model/value_text.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/base/ui_tr.h"
#include "ui/kit/param_bindings.h"
#include "ui/widgets/band_tab.h"
#include "ui/widgets/eq_graph.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr double first_band_hz = 50;
// Bands start evenly spaced on a logarithmic scale. With 4 bands they lie at 50, about 224, 1000
// and about 4472 Hz; 20000 Hz is not reached because k stays below n.
constexpr double band_span = 400; // band k of n at 50 Hz x 400^(k/n)
constexpr double start_q = 1;
constexpr int start_gain_tenths = 120; // a random gain within +-12.0 dB

double random_gain() {
    // bounded excludes its upper limit, hence the + 1: it yields 0 ... 240, which becomes -12.0
    // ... +12.0 dB in steps of 0.1.
    const int tenths = QRandomGenerator::global()->bounded(2 * start_gain_tenths + 1);
    return (tenths - start_gain_tenths) / 10.0;
}

std::string band_title(int band) {
    return std::to_string(band + 1);
}

} // namespace

eq_editor::eq_editor(param_table& table, select_adjust& selection, const channel_roles& roles)
    : table_(table), selection_(selection), roles_(roles) {}

// Every id depends on n_, so the same function number addresses another parameter after
// show_channel.
uint16_t eq_editor::id(int function) const {
    return static_cast<uint16_t>(param_id_of(roles_.kind, n_, function));
}

eq_graph* eq_editor::build_graph(QWidget* parent) {
    graph_ = new eq_graph(parent);
    graph_->add_hpf(hpf_start_hz, hpf_start_code);
    graph_->add_lpf(lpf_start_hz, lpf_start_code);
    // The cast to double keeps the division fractional. In whole numbers b / bands would be 0 for
    // each band and put them all at 50 Hz. These positions are placeholders that the bound values
    // replace.
    for (int b = 0; b < roles_.eq.bands; ++b)
        graph_->add_band(first_band_hz * std::pow(band_span, double(b) / roles_.eq.bands),
                         random_gain(), start_q);
    connect(graph_, &eq_graph::band_changed, this, [this](eq_band* band) { band_dragged(band); });
    return graph_;
}

void eq_editor::build_tabs(QWidget* row, int min_width) {
    build_tab_range(row, hpf_tab, first_band_tab + roles_.eq.bands, min_width);
}

// Builds tabs first ... end - 1, so a page can spread them over several rows with several calls.
// tabs_ is filled by appending but read by tab number, so the calls must start at hpf_tab and go
// upwards without gaps or repeats.
void eq_editor::build_tab_range(QWidget* row, int first, int end, int min_width) {
    for (int i = first; i < end; ++i) {
        auto* tab = new band_tab(row);
        box(tab).size(grow(), pct(100));
        tab->setMinimumWidth(min_width);
        tab->setFont(font_get(tab_title_px));
        tab->set_line_font(font_get(tab_line_px));
        set_text_color(tab, theme::white);
        selection_.add(tab);
        tabs_.push_back(tab);
    }
    // Titles wait for the last range because set_titles indexes every tab, and a partly filled
    // list would be read past its end.
    if (end == first_band_tab + roles_.eq.bands) set_titles();
}

// Can be called again to renew the texts. Without tabs it does nothing; with tabs it takes the
// list to be complete.
void eq_editor::set_titles() {
    if (tabs_.empty()) return;
    tabs_[hpf_tab]->set_title(ui_tr("高通").toStdString());
    tabs_[lpf_tab]->set_title(ui_tr("低通").toStdString());
    for (int b = 0; b < roles_.eq.bands; ++b)
        tabs_[static_cast<size_t>(first_band_tab + b)]->set_title(band_title(b));
}

// Stores the number and redraws nothing; the new channel's values arrive through the bindings.
void eq_editor::show_channel(int n) {
    n_ = n;
}

eq_band* eq_editor::filter_band(bool high) const {
    return high ? graph_->hpf() : graph_->lpf();
}

// Type: lines 1 and 2 show the family and the slope, the graph the code.
// Frequency: line 0 and the filter's frequency.
void eq_editor::bind_filter(param_bindings& b, int type_fn, int freq_fn, int tab_index, bool high) {
    band_tab* tab = tabs_[static_cast<size_t>(tab_index)];
    b.bind_function(type_fn, [this, tab, high](uint16_t param, uint16_t raw) {
        // A single parameter text supplies two lines: the family part is translated, the slope
        // part is shown as it comes.
        const std::string text = param_text(table_, param);
        tab->set_line(1, vk::tr(filter_text_family(text).c_str()));
        tab->set_line(2, filter_text_slope(text));
        eq_band_set_code(filter_band(high), raw);
    });
    b.bind_function(freq_fn, [this, tab, high](uint16_t param, uint16_t raw) {
        tab->set_line(0, param_text(table_, param));
        // The line shows the formatted text, while the graph needs a number, so the raw word is
        // converted by the parameter's type.
        eq_band_set_freq(filter_band(high), value_from_raw(param_type(param), raw));
    });
}

// Line 0, 1, 2: frequency, gain, Q, each also set on the graph's band.
void eq_editor::bind_band(param_bindings& b, int band) {
    band_tab* tab = tabs_[static_cast<size_t>(first_band_tab + band)];
    using setter = bool (*)(eq_band*, double);
    // bind_part may capture by reference because it is used within this call. The handler it
    // registers runs later and so copies tab, band, line and setter; references to them would
    // dangle.
    const auto bind_part = [&](eq_band_part part, int line, setter set) {
        b.bind_function(eq_band_fn(roles_.eq.band_first, band, part),
                        [this, tab, band, line, set](uint16_t param, uint16_t) {
                            tab->set_line(line, param_text(table_, param));
                            set(graph_->band(band), table_.param_value(param));
                        });
    };
    bind_part(band_freq, 0, eq_band_set_freq);
    bind_part(band_gain, 1, eq_band_set_gain);
    bind_part(band_q, 2, eq_band_set_q);
}

// Call once the graph and the full set of tabs are built, since the tabs are fetched here by
// index.
void eq_editor::bind(param_bindings& bindings) {
    bind_filter(bindings, roles_.eq.hpf_type, roles_.eq.hpf_freq, hpf_tab, true);
    bind_filter(bindings, roles_.eq.lpf_type, roles_.eq.lpf_freq, lpf_tab, false);
    for (int b = 0; b < roles_.eq.bands; ++b)
        bind_band(bindings, b);
}

int eq_editor::tab_index(const QWidget* member) const {
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i] == member) return static_cast<int>(i);
    return -1;
}

// Returns false and leaves `out` as it was when the member is not one of these tabs, so the caller
// can look elsewhere. Although const, it can change the tab by selecting its first line.
bool eq_editor::target_of(QWidget* member, adjust_target& out) const {
    const int index = tab_index(member);
    if (index < 0) return false;
    band_tab* tab = tabs_[static_cast<size_t>(index)];
    // A tab touched on its title before any line edits its first line.
    if (tab->selected_line() < 0) tab->select_line(0);
    const int line = tab->selected_line();
    // Cleared first so that no field of an earlier target survives in the ones not set below.
    out = {};
    out.entry_area = tab->line_area(line);
    if (index == hpf_tab || index == lpf_tab) {
        const bool high = index == hpf_tab;
        out.id = id(line == 0 ? (high ? roles_.eq.hpf_freq : roles_.eq.lpf_freq)
                              : (high ? roles_.eq.hpf_type : roles_.eq.lpf_type));
        out.mode = line == 2 ? adjust_slope_or_bit14 : adjust_value;
        out.entry = line == 0;
        return true;
    }
    const eq_band_part part = line == 0 ? band_freq : line == 1 ? band_gain : band_q;
    out.id = id(eq_band_fn(roles_.eq.band_first, index - first_band_tab, part));
    out.entry = true;
    return true;
}

// The drag writes what moved (filters: the frequency; bands: the frequency,
// then the gain), then makes the marker's tab the selection on its first line.
void eq_editor::band_dragged(eq_band* band) {
    int index = -1;
    const auto write = [this](int function, double value) {
        const uint16_t param = id(function);
        // The graph works in real units, so the value is turned into the raw form of the
        // parameter's own type before it is stored.
        table_.param_set(param, static_cast<uint16_t>(value_to_raw(param_type(param), value)));
    };
    if (band == graph_->hpf()) {
        write(roles_.eq.hpf_freq, eq_band_freq(band));
        index = hpf_tab;
    } else if (band == graph_->lpf()) {
        write(roles_.eq.lpf_freq, eq_band_freq(band));
        index = lpf_tab;
    } else {
        // The marker is matched by pointer, since the signal does not carry the band's number. If
        // none matches, index stays -1 and nothing is written.
        for (int b = 0; b < graph_->band_count(); ++b) {
            if (graph_->band(b) != band) continue;
            write(eq_band_fn(roles_.eq.band_first, b, band_freq), eq_band_freq(band));
            write(eq_band_fn(roles_.eq.band_first, b, band_gain), eq_band_gain(band));
            index = first_band_tab + b;
        }
    }
    // Guards the lookup below against an unknown marker and against a graph used without its tabs.
    if (index < 0 || index >= tab_count()) return;
    band_tab* tab = tabs_[static_cast<size_t>(index)];
    if (selection_.selected() == tab) return;
    tab->select_line(0);
    selection_.choose(tab);
}

} // namespace vk
