// A thin horizontal bar of 0 ... 100: the playing file's progress.
#pragma once

#include <QWidget>
#include <cstdint>

namespace vk {

class progress_bar : public QWidget {
public:
    explicit progress_bar(QWidget* parent);

    // Clamped to 0 ... 100.
    void set_value(int value);
    int value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int value_ = 0;
};

} // namespace vk
