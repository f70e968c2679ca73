/*
 * Builds a message layer from a cover, a column that centres one label, and a timer that disposes
 * of the whole. No pointer is kept here, so each call adds a layer of its own, and the returned
 * pointer must not be used past message_box_ms.
 */
#include "ui/shell/message_box.h"

#include <QLabel>
#include <QTimer>

#include "ui/base/box.h"
#include "ui/base/cover.h"
#include "ui/base/fonts.h"
#include "ui/base/theme.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr int box_pad = 16;
constexpr int box_radius = 8;

} // namespace

cover* message_box_show(const QString& text, uint16_t color) {
    QWidget* surface = ui_surface();
    if (surface == nullptr) return nullptr;
    auto* layer = new cover(surface, theme::black, 0);
    box(layer).column(0, flex_align::center, flex_align::center);
    auto* label = new QLabel(text, layer);
    box(label).size(content, content).pad(box_pad).bg(theme::panel).radius(box_radius);
    box(label).border(1, palette::grey);
    label->setFont(font_24());
    label->setAlignment(Qt::AlignCenter);
    set_text_color(label, color);
    layer->set_glow(label, color, box_radius);
    layer->show_in_front();
    // With the layer as context object, Qt drops the callback if the layer is destroyed earlier,
    // so it can't run on a dead pointer.
    QTimer::singleShot(message_box_ms, layer, [layer] { layer->deleteLater(); });
    return layer;
}

} // namespace vk
