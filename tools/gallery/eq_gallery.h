// The equaliser gallery: the graph, the value cells, the band tabs and the
// text list, each in the states the channel and player pages show.
#pragma once

#include <QWidget>

namespace vk {

class eq_graph;

// Graphs with the pages' bands (one to be held), a list mid-scroll, checked
// and unchecked value cells and band tabs on a 1280 x 800 `surface`.
// Returns the graph whose third band is to be shown held.
eq_graph* build_eq_gallery(QWidget* surface);
// Every filter family and slope, as a high-pass and a low-pass pair per graph.
// Returns the graph whose high-pass filter is to be shown held.
eq_graph* build_filter_gallery(QWidget* surface);

} // namespace vk
