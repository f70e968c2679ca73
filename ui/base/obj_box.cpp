// The box style of the box builder: margins, painted background and border, and
// sizes that follow the parent (percentages) or the content.
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <climits>

#include "ui/base/box.h"
#include "ui/base/colors.h"
#include "ui/base/obj_helpers.h"

namespace vk {

namespace {

constexpr char box_style_name[] = "vk_box_style";
// Kept as a property rather than in box_style, so obj_get_grow() can read it from a widget that
// has no style record.
constexpr char grow_property[] = "vk_flex_grow";
constexpr int size_unset = INT_MIN;
constexpr uint16_t default_border_color = 0x8410;

// Negative sizes mean growing and have their high bits set, so they are ruled out before the flag
// is tested.
bool is_relative_size(int value) {
    return value >= 0 && (value & size_relative_flag) != 0;
}

// The style record hangs on the widget as a hidden child object and paints
// the box before the widget's own paint event runs.
class box_style : public QObject {
public:
    // The owner is also the QObject parent, so the record is deleted together with the widget it
    // styles.
    explicit box_style(QWidget* owner) : QObject(owner), owner_(owner) {
        setObjectName(QLatin1String(box_style_name));
        owner_->installEventFilter(this);
        watch_parent();
    }

    // The search goes by object name alone, and the cast relies on it: no other direct child may
    // carry this name.
    static const box_style* find(const QWidget* w) {
        return static_cast<const box_style*>(
            w->findChild<QObject*>(QLatin1String(box_style_name), Qt::FindDirectChildrenOnly));
    }
    static box_style* of(QWidget* w) {
        const box_style* found = find(w);
        return found != nullptr ? const_cast<box_style*>(found) : new box_style(w);
    }

    int pad = 0;
    int radius = 0;
    int border_width = 0;
    // Zero means no background is painted, whatever bg_color holds, until bg() sets an opacity.
    uint8_t bg_opa = 0;
    uint16_t bg_color = 0xFFFF;
    uint16_t border_color = default_border_color;
    int width_size = size_unset;
    int height_size = size_unset;

    // The border takes room inside the widget, so it counts towards the margin: pad 8 with border
    // 2 keeps the content 10 pixels from each edge.
    void apply_margins() {
        const int m = pad + border_width;
        owner_->setContentsMargins(m, m, m, m);
        owner_->update();
    }

    void apply_size() {
        apply_axis(Qt::Horizontal, width_size);
        apply_axis(Qt::Vertical, height_size);
    }

    // New margins change the size of a widget sized to its content.
    void refit_content() {
        if (width_size == size_content || height_size == size_content) apply_size();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_) {
            if (event->type() == QEvent::Paint) paint();
            // The filter runs before the widget handles the event, so the size is already large
            // enough when the frame recomputes its margins.
            if (frame_resets_margins(event->type())) keep_margins_through_frame_update();
            if (event->type() == QEvent::ParentChange) {
                // The new parent must be known first, since percentage sizes are computed from
                // parent_.
                watch_parent();
                apply_size();
            }
        } else if (watched == parent_ && event->type() == QEvent::Resize) {
            apply_size();
        }
        // Letting the event go on makes the widget draw its own content over the box just painted.
        return false;
    }

private:
    // QFrame widgets (labels) recompute their contents margins from the frame
    // on these events and drop margins that do not fit the current size.
    bool frame_resets_margins(QEvent::Type type) const {
        return (type == QEvent::Polish || type == QEvent::StyleChange ||
                type == QEvent::ParentChange) &&
               qobject_cast<QFrame*>(owner_) != nullptr;
    }

    void keep_margins_through_frame_update() {
        const QMargins m = owner_->contentsMargins();
        // One pixel more than the margins leaves a non-empty content area. With margins of 10 on
        // each side, a label 15 wide grows to 21; a larger side keeps its size.
        const QSize need(m.left() + m.right() + 1, m.top() + m.bottom() + 1);
        if (owner_->width() < need.width() || owner_->height() < need.height())
            owner_->resize(owner_->size().expandedTo(need));
    }

    void watch_parent() {
        // Must happen before parent_ is overwritten, or the former parent would keep this filter.
        if (parent_ != nullptr) parent_->removeEventFilter(this);
        parent_ = owner_->parentWidget();
        if (parent_ != nullptr) parent_->installEventFilter(this);
    }

    int parent_content(Qt::Orientation o) const {
        if (parent_ == nullptr) return 0;
        const QRect r = parent_->contentsRect();
        return o == Qt::Horizontal ? r.width() : r.height();
    }

    void set_limits(Qt::Orientation o, int min, int max) {
        if (o == Qt::Horizontal) {
            owner_->setMinimumWidth(min);
            owner_->setMaximumWidth(max);
        } else {
            owner_->setMinimumHeight(min);
            owner_->setMaximumHeight(max);
        }
    }

    void set_policy(Qt::Orientation o, QSizePolicy::Policy p) {
        QSizePolicy policy = owner_->sizePolicy();
        if (o == Qt::Horizontal)
            policy.setHorizontalPolicy(p);
        else
            policy.setVerticalPolicy(p);
        owner_->setSizePolicy(policy);
    }

    void apply_axis(Qt::Orientation o, int size) {
        // INT_MIN is negative too, so this test has to precede the one for growing sizes.
        if (size == size_unset) return;
        if (size < 0) { // grows: the flex layout gives the size
            set_limits(o, 0, QWIDGETSIZE_MAX);
            return;
        }
        if (size == size_content) {
            // Lifts any fixed size set earlier, so the content can decide.
            set_limits(o, 0, QWIDGETSIZE_MAX);
            set_policy(o, QSizePolicy::Fixed);
            // A parent's layout sizes the widget from its size hint; without one the widget must
            // fit itself.
            if (parent_ == nullptr || parent_->layout() == nullptr) owner_->adjustSize();
            return;
        }
        // A percentage is in the low 16 bits: 25 in a parent with 200 pixels of content gives 50,
        // and fractions are dropped. It refers to the content area, so the parent's own padding is
        // not counted.
        const int px = is_relative_size(size) ? parent_content(o) * (size & 0xFFFF) / 100 : size;
        // Equal minimum and maximum pin the axis, which a layout then cannot stretch or shrink.
        set_limits(o, px, px);
    }

    void paint() {
        if (bg_opa == 0 && border_width <= 0) return;
        QPainter p(owner_);
        p.setRenderHint(QPainter::Antialiasing, radius > 0);
        const QRectF r = owner_->rect();
        // A radius can be at most half the shorter side: 30 on a box of 100 by 20 becomes 10,
        // giving round ends.
        const qreal rad = std::min<qreal>(radius, std::min(r.width(), r.height()) / 2);
        if (bg_opa != 0) {
            QColor c = color565(bg_color);
            c.setAlpha(bg_opa);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(r, rad, rad);
        }
        if (border_width > 0) {
            // The pen is centred on its path, so the path moves in by half the border to keep the
            // stroke inside the widget. With radius 10 and border 4 it moves in by 2 and its
            // corners get radius 8.
            const qreal half = border_width / 2.0;
            p.setPen(QPen(color565(border_color), border_width));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(half, half, -half, -half), std::max<qreal>(0, rad - half),
                              std::max<qreal>(0, rad - half));
        }
    }

    QWidget* owner_;
    // Clears itself when the parent is destroyed, so watch_parent() never touches a deleted
    // widget.
    QPointer<QWidget> parent_;
};

// One factor serves both axes: if width and height both grow, the later call decides it. The
// property is set before the flex layout is told to update the child.
void set_grow(QWidget* obj, int grow) {
    obj->setProperty(grow_property, grow);
    flex_update_child(obj);
}

} // namespace

box& box::width(int size) {
    box_style* style = box_style::of(w_);
    style->width_size = size;
    style->apply_size();
    // The negative size carries the factor: -2 stores a grow factor of 2.
    if (size < 0) set_grow(w_, -size);
    return *this;
}

box& box::height(int size) {
    box_style* style = box_style::of(w_);
    style->height_size = size;
    style->apply_size();
    if (size < 0) set_grow(w_, -size);
    return *this;
}

box& box::pad(int px) {
    box_style* style = box_style::of(w_);
    style->pad = std::max(0, px);
    // Margins go first, because refitting a widget sized to its content measures it with them.
    style->apply_margins();
    style->refit_content();
    return *this;
}

box& box::bg(uint16_t color, uint8_t opa) {
    box_style* style = box_style::of(w_);
    style->bg_color = color;
    style->bg_opa = opa;
    w_->update();
    return *this;
}

box& box::radius(int px) {
    box_style::of(w_)->radius = std::max(0, px);
    w_->update();
    return *this;
}

box& box::border(int width, uint16_t color) {
    // Needs no update() of its own: border(width) applies the margins, which also asks for a
    // repaint.
    box_style::of(w_)->border_color = color;
    return border(width);
}

box& box::border(int width) {
    box_style* style = box_style::of(w_);
    style->border_width = std::max(0, width);
    style->apply_margins();
    style->refit_content();
    return *this;
}

int obj_get_border_width(const QWidget* obj) {
    // Uses find() rather than of(), so asking for the width never creates a style record.
    const box_style* style = box_style::find(obj);
    return style != nullptr ? style->border_width : 0;
}

int obj_get_grow(const QWidget* obj) {
    // A widget that was never given a factor has no such property and reads as 0.
    return obj->property(grow_property).toInt();
}

} // namespace vk
