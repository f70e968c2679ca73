/*
 * Paints a button from a stored image and the QAbstractButton text; the setters store the new
 * content and ask for a repaint.
 */
#include "pages/media/browser_button.h"

#include <QFontMetrics>
#include <QPainter>

#include "storage/resource_store.h"
#include "ui/base/colors.h"

namespace vk {

namespace {
constexpr int caption_gap = 4;
} // namespace

browser_button::browser_button(const std::string& image_path, QWidget* parent)
    : QAbstractButton(parent), path_(image_path), image_(res_resolve(image_path)) {}

void browser_button::set_image(const std::string& path) {
    // An equal path returns before the image is read again.
    if (path == path_) return;
    path_ = path;
    image_ = QImage(res_resolve(path));
    update();
}

void browser_button::set_caption(const QString& text) {
    setText(text);
    update();
}

void browser_button::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color565(isDown() ? pressed_color : normal_color));
    const int line = text().isEmpty() ? 0 : QFontMetrics(font()).height() + caption_gap;
    const int top = (height() - image_.height() - line) / 2;
    p.drawImage(QPoint((width() - image_.width()) / 2, top), image_);
    if (line == 0) return;
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(QRect(0, top + image_.height() + caption_gap, width(), line - caption_gap),
               Qt::AlignCenter, text());
}

} // namespace vk
