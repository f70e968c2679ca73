// An image drawn turned about its centre by an angle in tenths of a degree:
// the refresh icon that turns while the disk is walked. Clicks are reported.
#pragma once

#include <QImage>
#include <QWidget>
#include <string>

namespace vk {

class spin_icon : public QWidget {
    Q_OBJECT

public:
    static constexpr int rest_angle = 1;

    spin_icon(const std::string& path, QWidget* parent);

    void set_angle(int tenths);
    int angle() const { return angle_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
    int angle_ = rest_angle;
    bool pressed_ = false;
};

} // namespace vk
