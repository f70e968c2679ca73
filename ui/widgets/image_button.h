// An image from the resource store drawn at a chosen opacity, brighter or
// recoloured while pressed, reporting clicks (a press and a release inside).
// Without a click handler connected it can serve as a plain image.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

namespace vk {

class image_button : public QWidget {
    Q_OBJECT

public:
    // Sized to the image; an image that cannot be read leaves an empty 32 x 32 box.
    image_button(const std::string& path, QWidget* parent);

    // Opacity (0 ... 255) normally and while pressed.
    void set_opacity(uint8_t normal, uint8_t pressed);
    // Recolours the image with `rgb565` while pressed.
    void set_pressed_recolor(uint16_t rgb565);
    // Shows another image (kept when it is the one shown); the size stays.
    void set_image(const std::string& path);
    const std::string& image_path() const { return path_; }
    // Draws the image at its own size in the middle of a larger button
    // instead of stretching it over the button.
    void set_centred(bool on);
    bool pressed() const { return pressed_; }
    bool has_image() const { return !image_.isNull(); }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void set_pressed(bool on);

    std::string path_;
    QImage image_;
    QImage recolored_;
    std::optional<uint16_t> recolor_;
    bool centred_ = false;
    uint8_t opacity_ = 255;
    uint8_t pressed_opacity_ = 255;
    bool pressed_ = false;
};

} // namespace vk
