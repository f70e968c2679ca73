/*
 * Lays out one 1280 x 800 page with compressor graphs in the upper row and gate graphs in the
 * lower, each with a caption below it. The helper make() covers the graphs with default grids; the
 * others are built by hand because their constructor takes the grid tables. Everything is a child
 * of the page, which Qt deletes along with the surface.
 */
#include "dyn_gallery.h"

#include <QLabel>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/widgets/comp_graph.h"
#include "ui/widgets/gate_graph.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

// The graphs get these tables with their lengths as plain numbers, 7 for levels and 10 each for
// inputs and outputs, so a new entry means changing those calls too.
constexpr dyn_grid_entry levels[] = {{-120, ""},   {-100, "-100"}, {-80, "-80"}, {-60, "-60"},
                                     {-40, "-40"}, {-20, "-20"},   {0, "0"}};
constexpr dyn_grid_entry inputs[] = {{-80, "-80"}, {-70, ""}, {-60, "-60"}, {-50, ""},
                                     {-40, "-40"}, {-30, ""}, {-20, "-20"}, {-10, ""},
                                     {0, "0"},     {10, "10"}};
constexpr dyn_grid_entry outputs[] = {{-80, ""},    {-70, "-70"}, {-60, "-60"}, {-50, "-50"},
                                      {-40, "-40"}, {-30, "-30"}, {-20, "-20"}, {-10, "-10"},
                                      {0, "0"},     {10, "10"}};

void caption(QWidget* parent, QRect at, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setFont(font_16());
    set_text_color(l, theme::white);
    // The text starts 2 px below the graph: one at y 10 with height 340 has its caption from 352
    // to 374, clear of the lower row at 400.
    l->setGeometry(at.x(), at.y() + at.height() + 2, at.width(), 22);
}

template <class Graph> Graph* make(QWidget* parent, QRect at, const char* text) {
    auto* g = new Graph(parent);
    box(g).size(at.width(), at.height());
    g->move(at.topLeft());
    caption(parent, at, text);
    return g;
}

} // namespace

void build_dyn_gallery(QWidget* surface) {
    auto* page = new QWidget(surface);
    box(page).size(1280, 800).bg(theme::channel_page_bg);
    // Columns start 315 px apart, which leaves 15 px between graphs of this width.
    const int w = 300, h = 340;

    make<comp_graph>(page, {10, 10, w, h}, "comp_graph: defaults");
    auto* steep = new comp_graph(page, inputs, 10, outputs, 10);
    box(steep).size(w, h);
    steep->move(325, 10);
    steep->set_indicator_color(theme::yellow);
    steep->set_threshold(-35.5);
    steep->set_ratio(8);
    // The caption is fixed text, so it must be changed together with the threshold and ratio set
    // above.
    caption(page, {325, 10, w, h}, "limiter: -35.5 dB, 1 : 8.0");
    auto* off = new comp_graph(page, inputs, 10, outputs, 10);
    box(off).size(w, h);
    off->move(640, 10);
    off->set_indicator_color(theme::yellow);
    off->set_threshold(0);
    off->set_ratio(20);
    off->set_enabled(false);
    caption(page, {640, 10, w, h}, "limiter off: 0 dB, 1 : 20.0");
    auto* wide = new comp_graph(page, inputs, 10, outputs, 10);
    box(wide).size(320, 180); // wider than high: the plot is centred
    wide->move(955, 10);
    wide->set_indicator_color(theme::yellow);
    caption(page, {955, 10, 320, 180}, "wide box");

    make<gate_graph>(page, {10, 400, w, h}, "gate_graph: defaults");
    // No table is given for the first grid, hence null with a count of 0.
    auto* gate = new gate_graph(page, nullptr, 0, levels, 7);
    box(gate).size(w, h);
    gate->move(325, 400);
    gate->set_indicator_color(theme::green);
    gate->set_level(-54);
    gate->set_attack(80);
    gate->set_hold(2300);
    gate->set_release(1500);
    caption(page, {325, 400, w, h}, "gate: -54 dB");
    // Shares its timings with the gate beside it; only the level and the enabled state differ.
    auto* closed = new gate_graph(page, nullptr, 0, levels, 7);
    box(closed).size(w, h);
    closed->move(640, 400);
    closed->set_indicator_color(theme::green);
    closed->set_level(-20);
    closed->set_attack(80);
    closed->set_hold(2300);
    closed->set_release(1500);
    closed->set_enabled(false);
    caption(page, {640, 400, w, h}, "gate off: -20 dB");
    page->show();
}

} // namespace vk
