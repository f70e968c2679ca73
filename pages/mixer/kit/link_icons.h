// The link icons of the mixer pages: one chain image centred on the right
// edge of the first strip of each linked input or output pair, so it sits
// between the two strips, at a height the page chooses where it covers no
// scale. An icon never reaches out of `parent`. The icons float over `parent`
// (outside its layout); they are created as needed and reused in order.
#pragma once

#include <QWidget>
#include <vector>

#include "pages/mixer/kit/strip_tag.h"

namespace vk {

class param_table;

// Link icons are placed again this long after a link word changes.
constexpr int link_icon_delay_ms = 50;

struct tagged_strip {
    QWidget* widget;
    strip_tag tag;
    int icon_y = -1; // where a link icon is centred, in the strip; -1: half its height
};

class link_icons {
public:
    // One hidden icon is made at once.
    explicit link_icons(QWidget* parent);

    void hide_all();
    // Shows the next unused icon centred at `centre` (parent coordinates),
    // moved inside the parent where it would stick out.
    void show_at(QPoint centre);
    // The same, centred on the right edge of `strip` (a descendant of the
    // parent) at `y` in the strip (-1: half its height).
    void show_at_right_edge(const QWidget* strip, int y = -1);

    int shown_count() const { return shown_; }
    const std::vector<QWidget*>& icons() const { return icons_; }

private:
    QWidget* make_icon();

    QWidget* parent_;
    std::vector<QWidget*> icons_;
    int shown_ = 0;
};

// Hides every icon, then shows one for each of `strips` whose channel is the
// even channel of a linked pair (link words 2275 for inputs, 2276 for outputs)
// when a strip stands right beside it: the last of a row or layer (a pair
// split over two) gets none, as there is no edge to the partner to sit on.
void link_icons_place(link_icons& icons, const param_table& table,
                      const std::vector<tagged_strip>& strips);

} // namespace vk
