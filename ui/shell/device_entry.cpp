/*
 * Builds one row of the device list and keeps its own copy of the device, which the list hands on
 * when connecting. Background and checked look are left to checkable_box; this class adds the two
 * labels and recolours the address as the row is checked or unchecked.
 */
#include "ui/shell/device_entry.h"

#include <QEvent>

#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"
#include "ui/widgets/widget_style.h"

namespace vk {

namespace {

constexpr uint16_t entry_checked_color = 0x0580;
constexpr int entry_pad = 10;
constexpr int entry_gap = 8;
constexpr uint16_t address_on_checked = 0xDEFB; // light grey, legible on the green

QLabel* make_label(QWidget* parent, const std::string& text, uint16_t color) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    // Without this, QLabel may take a name containing tags for rich text.
    label->setTextFormat(Qt::PlainText);
    set_text_color(label, color);
    return label;
}

} // namespace

device_entry::device_entry(QWidget* parent, const discovered_device& device)
    : checkable_box(parent, {theme::strip_bg}, {entry_checked_color}), device_(device) {
    box(this).width(pct(100)).height(content).pad(entry_pad).radius(0).border(0).row(
        entry_gap, flex_align::start, flex_align::center);
    const std::string address = ipv4_text(device.ipv4);
    name_ = make_label(this, device_display_name(device.name), theme::white);
    // Without a name the address is white, with no brackets and in the default font, and event()
    // leaves its colour alone.
    if (device.name.empty()) {
        address_ = make_label(this, address, theme::white);
    } else {
        address_ = make_label(this, "(" + address + ")", theme::grey);
        address_->setFont(font_16());
    }
}

// Changes of other dynamic properties arrive here too, so the colour is set from the current state
// and not toggled.
bool device_entry::event(QEvent* e) {
    const bool handled = checkable_box::event(e);
    // obj_set_checked keeps the state in a dynamic property.
    if (e->type() == QEvent::DynamicPropertyChange && !device_.name.empty())
        set_text_color(address_, obj_has_checked(this) ? address_on_checked : theme::grey);
    return handled;
}

} // namespace vk
