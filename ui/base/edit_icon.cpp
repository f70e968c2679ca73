/*
 * Moves one edit icon per shell context from field to field. edit_icon_attach() creates the icon
 * on first use, places it and records target, key and flags in the context; a tap reads that
 * record and calls back. edit_icon_room() measures the space the icon takes, so a title can avoid
 * it. Without a shell context these functions do nothing or return 0 or null.
 */
#include "ui/base/edit_icon.h"

#include <QPainter>
#include <algorithm>

#include "storage/resource_store.h"
#include "ui/base/click.h"
#include "ui/base/colors.h"
#include "ui/base/layer_order.h"
#include "ui/base/layout_marks.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/shell_context.h"
#include "ui/base/theme.h"
#include "ui/base/toast.h"

namespace vk {

namespace {

constexpr char icon_path[] = "res/common/img_edit.png";
constexpr int icon_side = 32;

// The icon image recoloured white; a missing image draws nothing.
class icon_widget : public QWidget {
public:
    icon_widget() : image_(load()) {
        // Without an image the widget still has a size, so it can be tapped although nothing is
        // drawn.
        setFixedSize(image_.isNull() ? QSize(icon_side, icon_side) : image_.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!image_.isNull()) QPainter(this).drawImage(0, 0, image_);
    }

private:
    static QImage load() {
        const QImage image = QImage::fromData(res_read(icon_path));
        return image.isNull() ? image : image_recolored(image, theme::white);
    }

    QImage image_;
};

using icon_state = shell_context::edit_icon_state;

// The icon of the current shell context, or null without one.
icon_state* state() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->edit_icon : nullptr;
}

void tapped() {
    // Read at the time of the tap, so the handler installed once in ensure_icon() serves the
    // latest attach.
    const icon_state* s = state();
    if (s != nullptr && s->on_tap && s->target != nullptr) s->on_tap(s->target, s->key, s->flags);
}

QWidget* ensure_icon(icon_state& s) {
    if (s.icon == nullptr) {
        s.icon = new icon_widget;
        obj_set_ignore_layout(s.icon);
        layout_mark_whole(s.icon);
        on_click(s.icon, tapped);
    }
    return s.icon;
}

// The area in the coordinates of `host`.
QRect host_area(const QRect* area, bool on_screen, QWidget* parent) {
    // With `parent` at (100, 50) in its window, an area at (120, 60) stays as it is for the
    // surface and becomes (20, 10) inside `parent`.
    QWidget* surface = parent->window();
    const QPoint parent_origin = parent->mapTo(surface, QPoint(0, 0));
    if (area == nullptr) return on_screen ? QRect(parent_origin, parent->size()) : parent->rect();
    return on_screen ? *area : area->translated(-parent_origin);
}

} // namespace

void edit_icon_attach(edit_icon_tap on_tap, const QRect* area, bool on_screen, QWidget* parent,
                      int key, uint16_t flags) {
    icon_state* found = state();
    if (found == nullptr || parent == nullptr) return;
    icon_state& s = *found;
    QWidget* icon = ensure_icon(s);
    QWidget* host = on_screen ? parent->window() : parent;
    // setParent() hides the widget, which is why show() follows below.
    if (icon->parentWidget() != host) icon->setParent(host);
    const QRect r = host_area(area, on_screen, parent);
    // Inside the parent the icon keeps clear of the border: a border of 2 gives an inset of 3.
    const int inset = on_screen ? 0 : obj_get_border_width(parent) + 1;
    // right() is the last column, not the width: in a parent 200 wide with inset 3, an icon 32
    // wide lands at 199 - 32 - 3 = 164, and edit_icon_room() then returns 36.
    icon->move(r.right() - icon->width() - inset, r.top());
    icon->show();
    layer_assign(icon, surface_layer::entry);
    ui_bring_to_front(icon);
    // Both targets lay their titles out again around the icon.
    if (s.target != nullptr && s.target != parent) s.target->update();
    // update() only schedules the repaint, so by then the titles see the target stored below.
    parent->update();
    s.on_tap = std::move(on_tap);
    s.target = parent;
    s.key = key;
    s.flags = flags;
}

void edit_icon_detach() {
    icon_state* s = state();
    if (s == nullptr) return;
    if (s->icon != nullptr) s->icon->hide();
    if (s->target != nullptr) s->target->update();
    // Without a target a tap does nothing, so on_tap can stay stored.
    s->target = nullptr;
    s->key = 0;
    s->flags = 0;
}

int edit_icon_room(const QWidget* target) {
    const icon_state* s = state();
    // isHidden() is true only for an icon hidden itself, so one in a window not yet shown still
    // gets its room.
    if (s == nullptr || s->icon == nullptr || s->target != target || s->icon->isHidden()) return 0;
    // Goes through global coordinates because the icon may be a child of the target or of its
    // window.
    const QPoint left = target->mapFromGlobal(s->icon->mapToGlobal(QPoint(0, 0)));
    // An icon beyond the right edge takes 0 columns, one starting left of the target takes the
    // full width.
    return std::clamp(target->width() - left.x(), 0, target->width());
}

QWidget* edit_icon_widget() {
    const icon_state* s = state();
    return s != nullptr ? s->icon.data() : nullptr;
}

} // namespace vk
