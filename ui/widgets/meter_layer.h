// One widget that draws many meters. Each meter shows at the place of a slot
// (an empty widget in the page's layout) but is a hidden child of the layer,
// which lies over the whole parent, masked to the meters and opaque there,
// and lets mouse events through. A meter pass then repaints one widget, the
// layer, for the rows that changed in all its meters, where separate meter
// widgets cost Qt a repaint each.
#pragma once

#include <QWidget>
#include <vector>

namespace vk {

class level_meter;

class meter_layer : public QWidget {
public:
    explicit meter_layer(QWidget* parent);

    // A new meter drawn here over `slot`, a widget under the layer's parent.
    level_meter* add_meter(QWidget* slot);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    struct placed {
        level_meter* meter;
        QWidget* slot;
    };
    void place_soon();
    // Moves every meter over its slot and masks the layer to them.
    void place();

    std::vector<placed> meters_;
    bool place_pending_ = false;
};

} // namespace vk
