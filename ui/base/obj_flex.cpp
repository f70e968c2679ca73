// Flex layout of box().row()/column(): a QBoxLayout that
// takes in the container's widget children in creation order, with spacers
// for the main placement.
#include <QBoxLayout>
#include <QChildEvent>
#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"

namespace vk {

namespace {

constexpr char ignore_property[] = "vk_ignore_layout";

// The value after the switch serves a flow outside the four enumerators, which then lays out as a
// row.
QBoxLayout::Direction direction_of(flex_flow flow) {
    switch (flow) {
    case flex_flow::row:
        return QBoxLayout::LeftToRight;
    case flex_flow::column:
        return QBoxLayout::TopToBottom;
    case flex_flow::row_reverse:
        return QBoxLayout::RightToLeft;
    case flex_flow::column_reverse:
        return QBoxLayout::BottomToTop;
    }
    return QBoxLayout::LeftToRight;
}

// Filters its owner's child events and answers them by discarding the items and building them anew
// in rebuild(). Order, grow factors and exclusion are read afresh on each pass, so a change to
// them, or to main_place and cross_place, takes effect only with the next rebuild().
class flex_layout : public QBoxLayout {
public:
    flex_layout(QWidget* owner, flex_flow flow)
        : QBoxLayout(direction_of(flow), owner), owner_(owner) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
        owner_->installEventFilter(this);
    }

    flex_align main_place = flex_align::start;
    flex_align cross_place = flex_align::start;

    // Re-creates the items from the owner's eligible children; `leaving` is a
    // child on its way out that must not be touched.
    void rebuild(const QObject* leaving = nullptr) {
        // takeAt() hands over ownership of the item, so it is deleted here; the widget behind it
        // stays a child of the owner.
        while (QLayoutItem* item = takeAt(0))
            delete item;
        const QList<QWidget*> members = eligible_children(leaving);
        // The end spacers follow from the placement: start has only the trailing one, end only the
        // leading one, space_between neither, and center, space_evenly and space_around have both.
        const bool lead =
            main_place != flex_align::start && main_place != flex_align::space_between;
        const bool trail = main_place != flex_align::end && main_place != flex_align::space_between;
        if (lead) addStretch(0);
        for (int i = 0; i < members.size(); ++i) {
            if (i > 0) add_between_spacers();
            add_member(members[i]);
        }
        if (trail) addStretch(0);
    }

    bool holds(QWidget* w) const { return indexOf(w) >= 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != owner_) return false;
        switch (event->type()) {
        case QEvent::ChildAdded: // still being constructed: take it in on the next pass
            if (static_cast<QChildEvent*>(event)->child()->isWidgetType()) schedule_rebuild();
            break;
        case QEvent::ChildPolished: {
            auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
            // A queued pass may already have taken the child in, and then no second rebuild is
            // needed.
            if (w != nullptr && eligible(w) && !holds(w)) rebuild();
            break;
        }
        case QEvent::ChildRemoved:
            rebuild(static_cast<QChildEvent*>(event)->child());
            break;
        default:
            break;
        }
        // The event is only observed, so the owner still receives it.
        return false;
    }

private:
    // Gathers a burst into one pass: three children created in a row queue a single rebuild,
    // because the second and third find the flag set.
    void schedule_rebuild() {
        if (rebuild_pending_) return;
        rebuild_pending_ = true;
        // Having this layout as the context object drops the queued call if the layout is
        // destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the rebuild, so that a child added during it can queue another
                // pass.
                rebuild_pending_ = false;
                rebuild();
            },
            Qt::QueuedConnection);
    }

    bool horizontal() const { return direction() == LeftToRight || direction() == RightToLeft; }

    // Only direct children count. A dialog parented to the owner is a window and stays out; a
    // child without the property reads as false and stays in.
    bool eligible(const QWidget* w) const {
        return w->parentWidget() == owner_ && !w->isWindow() &&
               !w->property(ignore_property).toBool();
    }

    QList<QWidget*> eligible_children(const QObject* leaving) const {
        QList<QWidget*> out;
        for (QObject* child : owner_->children()) {
            if (child == leaving || !child->isWidgetType()) continue;
            auto* w = static_cast<QWidget*>(child);
            if (eligible(w)) out.append(w);
        }
        return out;
    }

    // Spacers of stretch 0 share the free space equally while no member grows. With three members
    // of fixed width and 60 pixels free, space_around makes 1+2+2+1 spacers of 10 pixels,
    // space_evenly four of 15 and space_between two of 30.
    void add_between_spacers() {
        if (main_place == flex_align::space_evenly || main_place == flex_align::space_between)
            addStretch(0);
        if (main_place == flex_align::space_around) { // twice the end space
            addStretch(0);
            addStretch(0);
        }
    }

    // Names the cross axis only, so a member still fills its share of the main axis. Start and the
    // three space placements fall to the default, since spreading has no meaning for a single
    // line's cross axis.
    Qt::Alignment cross_alignment() const {
        switch (cross_place) {
        case flex_align::end:
            return horizontal() ? Qt::AlignBottom : Qt::AlignRight;
        case flex_align::center:
            return horizontal() ? Qt::AlignVCenter : Qt::AlignHCenter;
        default:
            return horizontal() ? Qt::AlignTop : Qt::AlignLeft;
        }
    }

    void add_member(QWidget* w) {
        const int grow = obj_get_grow(w);
        QSizePolicy policy = w->sizePolicy();
        // Ignored takes the size hint out of the sum, so growing members share by factor alone:
        // factors 1 and 2 in a 300 pixel row without gaps or minimum sizes get 100 and 200.
        const QSizePolicy::Policy main_policy =
            grow > 0 ? QSizePolicy::Ignored
                     : (horizontal() ? policy.horizontalPolicy() : policy.verticalPolicy());
        // An earlier pass with a grow factor leaves Ignored on the widget. Once the factor is back
        // to 0, Preferred makes its size hint count again.
        const QSizePolicy::Policy kept =
            main_policy == QSizePolicy::Ignored && grow == 0 ? QSizePolicy::Preferred : main_policy;
        if (horizontal())
            policy.setHorizontalPolicy(kept);
        else
            policy.setVerticalPolicy(kept);
        w->setSizePolicy(policy);
        addWidget(w, grow, cross_alignment());
    }

    QWidget* owner_;
    bool rebuild_pending_ = false;
};

// The class has no Q_OBJECT macro, so dynamic_cast tells it from other layouts. Null is accepted,
// which lets callers pass the parent of a parentless widget.
flex_layout* flex_of(QWidget* w) {
    return w != nullptr ? dynamic_cast<flex_layout*>(w->layout()) : nullptr;
}

// Reuses an existing flex layout and replaces one of another type, as a widget holds one layout at
// a time. A negative gap keeps the current spacing, which is 0 for a new layout.
void set_flex(QWidget* obj, flex_flow flow, flex_align main_place, flex_align cross_place,
              int gap) {
    flex_layout* layout = flex_of(obj);
    if (layout == nullptr) {
        delete obj->layout();
        layout = new flex_layout(obj, flow);
    }
    // The direction must be set before rebuild(), which derives size policies and alignment from
    // it.
    layout->setDirection(direction_of(flow));
    layout->main_place = main_place;
    layout->cross_place = cross_place;
    if (gap >= 0) layout->setSpacing(gap);
    layout->rebuild();
}

} // namespace

box& box::row(int gap, flex_align main, flex_align cross) {
    set_flex(w_, flex_flow::row, main, cross, gap);
    return *this;
}

box& box::column(int gap, flex_align main, flex_align cross) {
    set_flex(w_, flex_flow::column, main, cross, gap);
    return *this;
}

// The property is set first because the rebuild reads it. Without a flex parent it simply stays on
// the widget for a later layout to find.
void obj_set_ignore_layout(QWidget* obj) {
    obj->setProperty(ignore_property, true);
    if (flex_layout* layout = flex_of(obj->parentWidget())) layout->rebuild();
}

void flex_update_child(QWidget* child) {
    if (flex_layout* layout = flex_of(child->parentWidget())) layout->rebuild();
}

} // namespace vk
