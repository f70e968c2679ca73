/*
 * Keeps sibling widgets stacked by layer, with the layer number stored as a dynamic property on
 * each widget. Raising a widget first puts it above all its siblings, then raises those of higher
 * layers again. Siblings without a layer are not raised again, so they end up below.
 */
#include "ui/base/layer_order.h"

#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace vk {

namespace {

constexpr char layer_property[] = "vk_surface_layer";

bool has_layer(const QWidget* w) {
    return w->property(layer_property).isValid();
}

} // namespace

void layer_assign(QWidget* w, surface_layer layer) {
    w->setProperty(layer_property, static_cast<int>(layer));
}

surface_layer layer_of(const QWidget* w) {
    const QVariant v = w->property(layer_property);
    return v.isValid() ? static_cast<surface_layer>(v.toInt()) : surface_layer::overlay;
}

void layer_raise(QWidget* w) {
    if (!has_layer(w)) layer_assign(w, surface_layer::overlay);
    w->raise();
    const QWidget* parent = w->parentWidget();
    if (parent == nullptr) return;
    // Siblings of higher layers go back on top, lowest layer first, each
    // layer keeping its own order.
    std::vector<std::pair<surface_layer, QWidget*>> above;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling == w || !has_layer(sibling)) continue;
        if (layer_of(sibling) > layer_of(w)) above.emplace_back(layer_of(sibling), sibling);
    }
    // Each raise() puts its widget on top, so the highest layer must come last: after raising a
    // loading widget, overlay goes up before toast.
    std::stable_sort(above.begin(), above.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : above)
        entry.second->raise();
}

} // namespace vk
