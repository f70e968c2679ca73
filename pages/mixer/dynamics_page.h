// The dynamics overlays of the channel pages: `charts` (page 16) holds an
// input's noise gate (on switch, envelope graph, threshold) and its
// compressor-limiter, `outcomp` (page 17) an output's limiter (on switch,
// transfer curve, threshold, ratio, attack, release). Each lies in its
// channel page's inner switcher as a dimmed backdrop with a panel, is shown
// with the channel number, and adjusts its tiles with the channel pages'
// selection scheme ("+"/"-", drag strip, encoder, value entry); for the
// ratio the steps go the other way ("+" lowers it).
#pragma once

#include <QWidget>
#include <vector>

#include "model/param_vocab.h"
#include "pages/mixer/kit/select_adjust.h"
#include "ui/kit/page_view.h"

class QLabel;

namespace vk {

class adjust_column;
class comp_graph;
class gate_graph;
class label_button;
class toggle_switch;
class value_cell;

// What tells the input overlay from the output one.
struct dynamics_channel {
    int kind;
    bool gate; // with the noise gate column (inputs)
    int limiter_on, ratio, attack, release, threshold;
    std::vector<int> requested; // functions asked for on update, in order
};

class dynamics_view : public page_view {
public:
    static constexpr uint8_t backdrop_opa = 153;
    // The gate graph's time values, shown fixed whatever the gate does.
    static constexpr int gate_attack_shown = 80;
    static constexpr int gate_hold_shown = 2300;
    static constexpr int gate_release_shown = 1500;

    dynamics_view(page_services& s, QWidget* host, const dynamics_channel& channel);

    void enter() override;
    void leave() override;
    // Shows channel n, nothing selected.
    void update(int n) override;
    void key(uint32_t key) override;
    // Encoder 0 steps the selection (the ratio the other way).
    void encoder(int encoder, int steps) override;

    int channel() const { return n_; }
    label_button* close_button() const { return close_; }
    toggle_switch* gate_switch() const { return gate_on_; }
    toggle_switch* limiter_switch() const { return limiter_on_; }
    gate_graph* gate() const { return gate_; }
    comp_graph* curve() const { return curve_; }
    value_cell* gate_threshold_tile() const { return gate_threshold_; }
    value_cell* threshold_tile() const { return threshold_; }
    value_cell* ratio_tile() const { return ratio_; }
    value_cell* attack_tile() const { return attack_; }
    value_cell* release_tile() const { return release_; }
    adjust_column* adjuster() const { return adjust_; }
    select_adjust& selection() { return selection_; }

private:
    struct tile {
        value_cell* cell;
        int function;
    };

    // Building (dynamics_page.cpp).
    QWidget* build_panel();
    void build_close(QWidget* panel);
    void build_gate(QWidget* column);
    void build_limiter(QWidget* column);
    void build_adjust(QWidget* panel);
    QWidget* title_row(QWidget* column, QLabel*& title, toggle_switch*& on);
    value_cell* make_tile(QWidget* row, int function, const char* first_text);
    void set_texts();

    // What it shows and what the user does (dynamics_actions.cpp).
    void bind_controls();
    void request_channel();
    adjust_target target_of(QWidget* member) const;
    void gate_switched();
    void limiter_switched();
    void gate_dragged();
    void curve_dragged();
    void close();
    uint16_t id(int function) const;

    const dynamics_channel& channel_;
    int n_ = 0;
    select_adjust selection_;
    label_button* close_ = nullptr;
    QLabel* gate_title_ = nullptr;
    QLabel* limiter_title_ = nullptr;
    toggle_switch* gate_on_ = nullptr;
    toggle_switch* limiter_on_ = nullptr;
    gate_graph* gate_ = nullptr;
    comp_graph* curve_ = nullptr;
    value_cell* gate_threshold_ = nullptr;
    value_cell* threshold_ = nullptr;
    value_cell* ratio_ = nullptr;
    value_cell* attack_ = nullptr;
    value_cell* release_ = nullptr;
    std::vector<tile> tiles_;
    adjust_column* adjust_ = nullptr;
};

// The input's overlay: gate and compressor-limiter.
class charts_view : public dynamics_view {
public:
    static constexpr int page = page_charts;
    static constexpr const char* name = "charts";
    charts_view(page_services& s, QWidget* host);
};

// The output's overlay: the limiter.
class outcomp_view : public dynamics_view {
public:
    static constexpr int page = page_outcomp;
    static constexpr const char* name = "outcomp";
    outcomp_view(page_services& s, QWidget* host);
};

using charts_page = page_of<charts_view>;
using outcomp_page = page_of<outcomp_view>;

} // namespace vk
