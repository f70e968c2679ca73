// A button of the browser's left column: an image over an optional caption,
// centred, on a background that darkens while pressed.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <cstdint>
#include <string>

namespace vk {

class browser_button : public QAbstractButton {
public:
    static constexpr uint16_t normal_color = 0x3186;
    static constexpr uint16_t pressed_color = 0x0396;

    browser_button(const std::string& image_path, QWidget* parent);

    // Shows another image (nothing changes when it is the one shown).
    void set_image(const std::string& path);
    const std::string& image_path() const { return path_; }
    void set_caption(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string path_;
    QImage image_;
};

} // namespace vk
