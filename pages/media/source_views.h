// The player's sub-views for the sources other than U-disk playback: the
// recording view (time and the record button), the Bluetooth view (link
// state and its transport) and the plain image of an input (USB audio,
// optical, coaxial).
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>

namespace vk {

class image_button;
class label_button;

class record_view : public QWidget {
public:
    // `record` runs on a click of the record button.
    record_view(QWidget* parent, std::function<void()> record);

    // The button's caption: "保存" while recording, else "开始录音"; leaving
    // a recording clears the time.
    void show_recording(bool recording);
    void show_time(int minutes, int seconds);

    QLabel* time_label() const { return time_; }
    label_button* record_button() const { return button_; }

private:
    QLabel* time_ = nullptr;
    label_button* button_ = nullptr;
};

class bluetooth_view : public QWidget {
public:
    struct actions {
        std::function<void()> previous, play_pause, next;
    };

    bluetooth_view(QWidget* parent, actions a);

    // "已连接" in green or "未连接" in white; pause image while playing.
    void show_state(bool connected, bool playing);

    QLabel* status_label() const { return status_; }
    image_button* previous_button() const { return previous_; }
    image_button* play_button() const { return play_; }
    image_button* next_button() const { return next_; }

private:
    QLabel* status_ = nullptr;
    image_button* previous_ = nullptr;
    image_button* play_ = nullptr;
    image_button* next_ = nullptr;
};

// A sub-view showing one centred image.
QWidget* image_view_create(QWidget* parent, const std::string& path);

} // namespace vk
