// An image from the resource store, painted in one colour (the image's alpha
// filled with the recolour), sized to the image.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>

namespace vk {

class image_icon : public QWidget {
public:
    // `path` is a resource path such as "res/common/img_home.png"; a missing
    // image leaves an empty widget of `fallback_side` pixels.
    image_icon(QWidget* parent, const std::string& path, uint16_t recolor, int fallback_side = 32);

    void set_source(const std::string& path);
    void set_recolor(uint16_t recolor);
    const std::string& source() const { return path_; }
    uint16_t recolor() const { return recolor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reload();

    std::string path_;
    uint16_t recolor_;
    int fallback_side_;
    QImage image_;
};

} // namespace vk
