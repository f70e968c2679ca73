// A check box: an indicator and a text beside it. The square kind toggles on
// a click (DHCP); the round kind is a member of a choice of options, which a
// radio group checks. The indicator is filled blue with a white tick (square)
// or a white dot (round) while checked.
#pragma once

#include <QAbstractButton>

namespace vk {

class check_box : public QAbstractButton {
    Q_OBJECT

public:
    enum class shape { square, round };

    check_box(QWidget* parent, const QString& text, shape kind = shape::square);

    shape kind() const { return kind_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int indicator_side() const;
    void paint_indicator(class QPainter& p, const QRectF& r) const;

    shape kind_;
};

} // namespace vk
