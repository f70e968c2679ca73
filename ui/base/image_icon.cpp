/*
 * Shows one recoloured image from the resource store, centred in a widget fixed to the image's
 * size. A new path or colour leads to reload(), which reads and decodes the image again because
 * only the recoloured pixels are kept. Setting the same value again does no work.
 */
#include "ui/base/image_icon.h"

#include <QPainter>

#include "storage/resource_store.h"
#include "ui/base/colors.h"

namespace vk {

image_icon::image_icon(QWidget* parent, const std::string& path, uint16_t recolor,
                       int fallback_side)
    : QWidget(parent), path_(path), recolor_(recolor), fallback_side_(fallback_side) {
    reload();
}

void image_icon::set_source(const std::string& path) {
    if (path == path_) return;
    path_ = path;
    reload();
}

void image_icon::set_recolor(uint16_t recolor) {
    if (recolor == recolor_) return;
    recolor_ = recolor;
    reload();
}

QSize image_icon::sizeHint() const {
    return image_.isNull() ? QSize(fallback_side_, fallback_side_) : image_.size();
}

void image_icon::reload() {
    image_ = QImage::fromData(res_read(path_));
    if (!image_.isNull()) image_ = image_recolored(image_, recolor_);
    // Comes after the recolouring because sizeHint() reads image_; a null image gives the fallback
    // square.
    setFixedSize(sizeHint());
    update();
}

void image_icon::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter(this).drawImage(
        QPoint((width() - image_.width()) / 2, (height() - image_.height()) / 2), image_);
}

} // namespace vk
