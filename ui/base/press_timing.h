// Press timing of a button as a touch panel knows it: held for 400 ms it is a
// long press, and while it stays held it repeats every 100 ms (the first
// repeat 100 ms after the long press); a click released before the long
// press is a short click. A press that slides off the button stops the timing.
#pragma once

#include <QAbstractButton>
#include <QTimer>
#include <functional>

namespace vk {

class press_timing : public QObject {
    Q_OBJECT

public:
    static constexpr int long_press_ms = 400;
    static constexpr int repeat_ms = 100;

    struct handlers {
        std::function<void()> short_click; // released inside before the long press
        std::function<void()> long_press;  // once, after 400 ms held
        std::function<void()> repeat;      // every 100 ms after the long press
    };

    // Lives as long as `button` (a child of it).
    press_timing(QAbstractButton* button, handlers h);

    bool long_pressed() const { return long_; }

private:
    void pressed();
    void tick();
    void clicked();

    handlers handlers_;
    QTimer timer_;
    bool long_ = false;
};

} // namespace vk
