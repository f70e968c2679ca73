// The equaliser of a channel page (input, effects, output): the response
// graph and the band tabs (high-pass, low-pass, then one per band), bound to
// the channel's filter and band functions. The tabs take part in the page's
// selection: a tab edits the parameter of its selected line (filters: line 0
// the frequency, lines 1 and 2 the type, line 2 stepping the slope; bands:
// frequency, gain, Q). A marker dragged on the graph writes its frequency
// (bands: then its gain) and selects its tab.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <vector>

#include "pages/mixer/kit/select_adjust.h"

namespace vk {

class band_tab;
class eq_graph;
class param_bindings;
class param_table;
struct channel_roles;
struct eq_band;

class eq_editor : public QObject {
public:
    static constexpr int hpf_tab = 0;
    static constexpr int lpf_tab = 1;
    static constexpr int first_band_tab = 2;
    static constexpr int tab_title_px = 20;
    static constexpr int tab_line_px = 24;
    static constexpr double hpf_start_hz = 23;
    static constexpr double lpf_start_hz = 16000;
    static constexpr int hpf_start_code = 8;
    static constexpr int lpf_start_code = 9;

    // The equaliser of channels of `roles.kind`, at the functions `roles` names.
    eq_editor(param_table& table, select_adjust& selection, const channel_roles& roles);

    // The graph in `parent`, with the filters and the bands at their places
    // before the first refresh (bands at 50 Hz x 20^(k/2) with Q 1 and a
    // random gain).
    eq_graph* build_graph(QWidget* parent);
    // The tabs in `row`, each growing and at least `min_width` wide, added
    // to the selection.
    void build_tabs(QWidget* row, int min_width);
    // Tabs first ... end - 1 alone, in that order (the filter tabs and the
    // band tabs in rows of their own); the titles are set with the last.
    void build_tab_range(QWidget* row, int first, int end, int min_width);
    // Tab titles through the translation.
    void set_titles();
    // Binds the tab lines and the graph to the functions of the channel the
    // bindings show.
    void bind(param_bindings& bindings);
    // The channel the drags write to.
    void show_channel(int n);

    // The target of a tab (false for other members). A tab without a
    // selected line selects line 0.
    bool target_of(QWidget* member, adjust_target& out) const;

    eq_graph* graph() const { return graph_; }
    int tab_count() const { return static_cast<int>(tabs_.size()); }
    band_tab* tab(int index) const { return tabs_[static_cast<size_t>(index)]; }

private:
    uint16_t id(int function) const;
    int tab_index(const QWidget* member) const;
    void bind_filter(param_bindings& b, int type_fn, int freq_fn, int tab_index, bool high);
    void bind_band(param_bindings& b, int band);
    eq_band* filter_band(bool high) const;
    void band_dragged(eq_band* band);

    param_table& table_;
    select_adjust& selection_;
    const channel_roles& roles_;
    int n_ = 0;
    eq_graph* graph_ = nullptr;
    std::vector<band_tab*> tabs_;
};

} // namespace vk
