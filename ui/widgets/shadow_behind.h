// A soft shadow around a part of a widget that reaches beyond the widget's
// own box, where the widget could not paint it: a sibling that follows the
// widget's geometry, stays just under it, lets presses through and is shown
// only while asked to.
#pragma once

#include <QImage>
#include <QWidget>

#include "ui/base/glow.h"

namespace vk {

class shadow_behind : public QWidget {
public:
    // A sibling of `target` (same parent), outside the parent's flex layout.
    shadow_behind(QWidget* target, shadow_style style);

    // The shadowed shape, in the target's coordinates.
    void set_shape(const QRectF& shape, qreal radius);
    // Shown (while the target is shown) or not.
    void set_on(bool on);
    bool on() const { return on_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void follow();

    QWidget* target_;
    shadow_style style_;
    QRectF shape_;
    qreal radius_ = 0;
    bool on_ = false;
    QImage image_;
};

} // namespace vk
