#include "pages/mixer/kit/link_icons.h"

#include <algorithm>

#include "model/param_table.h"
#include "storage/resource_store.h"
#include "ui/base/box.h"
#include "ui/base/layout_marks.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/image_button.h"

namespace vk {

namespace {

constexpr char link_image[] = "res/common/img_link.png";
constexpr size_t icon_batch = 8;
constexpr uint8_t backdrop_opa = 153;

} // namespace

link_icons::link_icons(QWidget* parent) : parent_(parent) {
    make_icon();
}

QWidget* link_icons::make_icon() {
    if (icons_.size() == icons_.capacity()) icons_.reserve(icons_.size() + icon_batch);
    auto* icon = new image_button(res_path(link_image), parent_);
    // A dark disc under the white chain: it shows on light backgrounds too.
    box(icon).bg(theme::black, backdrop_opa).radius(icon->width() / 2);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    obj_set_ignore_layout(icon);
    layout_mark_whole(icon);
    obj_set_hidden(icon, true);
    icons_.push_back(icon);
    return icon;
}

void link_icons::hide_all() {
    for (QWidget* icon : icons_)
        obj_set_hidden(icon, true);
    shown_ = 0;
}

void link_icons::show_at_right_edge(const QWidget* strip, int y) {
    show_at(strip->mapTo(parent_, QPoint(strip->width(), y < 0 ? strip->height() / 2 : y)));
}

void link_icons::show_at(QPoint centre) {
    QWidget* icon = shown_ < static_cast<int>(icons_.size()) ? icons_[static_cast<size_t>(shown_)]
                                                             : make_icon();
    ++shown_;
    const QPoint top_left = centre - QPoint(icon->width() / 2, icon->height() / 2);
    icon->move(std::clamp(top_left.x(), 0, std::max(0, parent_->width() - icon->width())),
               std::clamp(top_left.y(), 0, std::max(0, parent_->height() - icon->height())));
    obj_set_hidden(icon, false);
    icon->raise();
}

namespace {

// The strips of the pair stand side by side: `second` starts right of
// `first`, in the same row, with no more than a gap between them.
bool side_by_side(const QWidget* first, const QWidget* second) {
    constexpr int max_gap = 16;
    const QWidget* w = first->window();
    const QRect a(first->mapTo(w, QPoint(0, 0)), first->size());
    const QRect b(second->mapTo(w, QPoint(0, 0)), second->size());
    const int gap = b.left() - (a.right() + 1);
    return gap >= 0 && gap <= max_gap && a.top() == b.top();
}

// A strip stands right beside `s`: the icon has an edge between the two.
bool has_right_neighbour(const tagged_strip& s, const std::vector<tagged_strip>& strips) {
    for (const tagged_strip& other : strips)
        if (other.widget != s.widget && side_by_side(s.widget, other.widget)) return true;
    return false;
}

} // namespace

void link_icons_place(link_icons& icons, const param_table& table,
                      const std::vector<tagged_strip>& strips) {
    icons.hide_all();
    for (const tagged_strip& s : strips) {
        if (!table.chan_link_first(s.tag.kind, s.tag.n)) continue;
        if (!has_right_neighbour(s, strips)) continue;
        icons.show_at_right_edge(s.widget, s.icon_y);
    }
}

} // namespace vk
