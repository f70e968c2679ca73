#include "ui/widgets/meter_layer.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/base/obj_helpers.h"
#include "ui/widgets/level_meter.h"

namespace vk {

meter_layer::meter_layer(QWidget* parent) : QWidget(parent) {
    obj_set_ignore_layout(this);
    // Every pixel inside the mask is a meter's: nothing beneath needs
    // repainting when a meter changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    hide(); // until it has meters to show
}

level_meter* meter_layer::add_meter(QWidget* slot) {
    auto* m = new level_meter(this);
    m->hide();
    m->set_drawn_by_parent(true);
    meters_.push_back({m, slot});
    // A slot moves on the page when it or any widget it lies in moves.
    for (QWidget* w = slot; w != nullptr && w != parentWidget(); w = w->parentWidget())
        w->installEventFilter(this);
    raise();
    place_soon();
    return m;
}

bool meter_layer::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (watched == parentWidget() && t == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide)
        place_soon();
    return QWidget::eventFilter(watched, e);
}

// Placed once after a layout pass, not for each widget it moves.
void meter_layer::place_soon() {
    if (place_pending_) return;
    place_pending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { place(); }, Qt::QueuedConnection);
}

void meter_layer::place() {
    place_pending_ = false;
    QRegion shown;
    for (const placed& p : meters_) {
        const bool visible = p.slot->isVisibleTo(parentWidget());
        const QRect r =
            visible ? QRect(p.slot->mapTo(parentWidget(), QPoint(0, 0)), p.slot->size()) : QRect();
        if (p.meter->geometry() != r) p.meter->setGeometry(r);
        if (!r.isEmpty()) shown += r;
    }
    // An empty mask would be no mask: the layer would cover all of its parent.
    if (shown.isEmpty()) {
        hide();
        return;
    }
    if (mask() != shown) {
        setMask(shown);
        update();
    }
    show();
}

void meter_layer::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRegion& dirty = e->region();
    for (const placed& m : meters_) {
        const QRect r = m.meter->geometry();
        QRect part; // what the repaint asks of this meter, in the layer's frame
        for (const QRect& d : dirty)
            part |= d & r;
        if (part.isEmpty()) continue;
        p.translate(r.topLeft());
        m.meter->draw(p, part.translated(-r.topLeft()));
        p.translate(-r.topLeft());
    }
}

} // namespace vk
