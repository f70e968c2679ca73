/*
 * Puts a scroll area between two image arrows and keeps the arrows in step with it. A click on an
 * arrow picks the first or last child widget of the row and has the area scroll it into view. The
 * end of a scroll, a resize and a change of the scroll range lead back to update_arrows, which
 * shows or hides each side.
 */
#include "ui/kit/arrow_scroll_row.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "storage/resource_store.h"
#include "ui/base/hscroll_area.h"
#include "ui/base/layout_marks.h"
#include "ui/base/obj_helpers.h"
#include "ui/widgets/image_button.h"

namespace vk {

namespace {

constexpr char left_arrow_image[] = "res/common/img_arrow_left.png";
constexpr char right_arrow_image[] = "res/common/img_arrow_right.png";

image_button* make_arrow(const char* path, QWidget* parent) {
    auto* arrow = new image_button(res_path(path), parent);
    arrow->set_opacity(arrow_scroll_row::arrow_opacity, 255);
    const QSize full = arrow->sizeHint();
    // An image of 64 x 40 gives an arrow of 48 x 30.
    arrow->resize(full * arrow_scroll_row::arrow_scale_pct / 100);
    mark_arrow(arrow);
    return arrow;
}

} // namespace

QRect between_arrows(const QRect& r, const QWidget* left, const QWidget* right) {
    // With 48-pixel arrows a 400-pixel row leaves 304 for the content. A hidden arrow keeps its
    // width, so the content does not shift when one disappears.
    return r.adjusted(left->width(), 0, -right->width(), 0);
}

void mark_arrow(QWidget* arrow) {
    layout_mark_whole(arrow);
}

arrow_scroll_row::arrow_scroll_row(QWidget* parent) : QWidget(parent) {
    area_ = new hscroll_area(this);
    left_ = make_arrow(left_arrow_image, this);
    right_ = make_arrow(right_arrow_image, this);
    connect(left_, &image_button::clicked, this, [this] { scroll_to_end(false); });
    connect(right_, &image_button::clicked, this, [this] { scroll_to_end(true); });
    connect(area_, &hscroll_area::scroll_ended, this, [this] { update_arrows(); });
    connect(area_, &hscroll_area::area_resized, this, [this] { update_arrows(); });
    // The range also changes when the content grows or shrinks while the row keeps its size.
    connect(area_->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { update_arrows(); });
}

QWidget* arrow_scroll_row::row() const {
    return area_->row();
}

void arrow_scroll_row::scroll_to_end(bool last) {
    const QObjectList& kids = row()->children();
    QWidget* target = nullptr;
    for (QObject* o : kids) {
        auto* w = qobject_cast<QWidget*>(o);
        // The child list can also hold objects that are not widgets, such as a layout.
        if (w == nullptr) continue;
        // For the first child the loop stops at once; for the last it overwrites the target until
        // the list ends.
        if (target == nullptr || last) target = w;
        if (!last) break;
    }
    if (target != nullptr) area_->scroll_into_view(target, true);
}

void arrow_scroll_row::update_arrows() {
    obj_set_hidden(left_, !area_->can_scroll_left());
    obj_set_hidden(right_, !area_->can_scroll_right());
}

void arrow_scroll_row::place_arrows() {
    // Centres the arrows vertically: a 30-pixel arrow in an 80-pixel row sits at 25.
    const int y = (height() - left_->height()) / 2;
    left_->move(0, y);
    right_->move(width() - right_->width(), y);
    left_->raise();
    right_->raise();
}

void arrow_scroll_row::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    area_->setGeometry(between_arrows(rect(), left_, right_));
    place_arrows();
    update_arrows();
}

} // namespace vk
