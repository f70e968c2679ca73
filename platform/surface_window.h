// The desktop window: its client area is the 1280 x 800 logical-pixel surface
// the UI is drawn on. Qt's high-DPI scaling maps logical pixels to the screen, so
// pointer positions and drawing agree at every DPI.
#pragma once

#include <QWidget>

#include "platform/input_map.h"

namespace vk {

constexpr int surface_width = 1280;
constexpr int surface_height = 800;

class surface_window : public QWidget {
    Q_OBJECT
public:
    explicit surface_window(QWidget* parent = nullptr);

    // Places `root` so that it fills the client area.
    void set_root(QWidget* root);
    QWidget* root() const { return root_; }

    // Shows the window centred on the primary screen, or maximised when the
    // screen is smaller than the surface.
    void show_on_screen();

signals:
    // One signal per wheel notch: +1 turning away from the user, -1 toward.
    void encoder_step(int step);
    // A key press no widget consumed, as a UI key code.
    void ui_key(uint32_t key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* root_ = nullptr;
    wheel_to_encoder wheel_;
};

// True when the primary screen can show the whole surface at normal size.
bool screen_fits_surface();

} // namespace vk
