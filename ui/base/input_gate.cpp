#include "ui/base/input_gate.h"

#include <algorithm>
#include <vector>

#include "ui/base/shell_context.h"

namespace vk {

namespace {

using layer_entry = shell_context::input_layer;

// The layers of the current shell context; none without one.
std::vector<layer_entry>* layers() {
    shell_context* shell = shell_current();
    return shell != nullptr ? &shell->input_layers : nullptr;
}

void forget_gone_layers(std::vector<layer_entry>& all) {
    all.erase(std::remove_if(all.begin(), all.end(),
                             [](const layer_entry& e) { return e.widget == nullptr; }),
              all.end());
}

// The position of `w` in the paint order of its window: the index of each
// ancestor among its siblings, from the window down. A later sibling is drawn
// over an earlier one, and a child over its parent, so the greater path is
// the one on top.
std::vector<int> stacking_path(const QWidget* w) {
    std::vector<int> path;
    for (; w->parentWidget() != nullptr; w = w->parentWidget())
        path.push_back(static_cast<int>(w->parentWidget()->children().indexOf(w)));
    std::reverse(path.begin(), path.end());
    return path;
}

const layer_entry* entry_of(const QWidget* layer) {
    const std::vector<layer_entry>* all = layers();
    if (all == nullptr) return nullptr;
    for (const layer_entry& e : *all)
        if (e.widget == layer) return &e;
    return nullptr;
}

} // namespace

void input_layer_add(QWidget* layer, std::function<void()> escape,
                     std::function<bool(int key)> own_key) {
    std::vector<layer_entry>* layered = layers();
    if (layered == nullptr) return;
    std::vector<layer_entry>& all = *layered;
    forget_gone_layers(all);
    auto it = std::find_if(all.begin(), all.end(),
                           [layer](const layer_entry& e) { return e.widget == layer; });
    if (it == all.end()) it = all.insert(all.end(), layer_entry{layer, {}, {}});
    it->escape = std::move(escape);
    it->own_key = std::move(own_key);
}

QWidget* input_layer_top() {
    std::vector<layer_entry>* all = layers();
    if (all == nullptr) return nullptr;
    forget_gone_layers(*all);
    QWidget* top = nullptr;
    std::vector<int> top_path;
    for (const layer_entry& e : *all) {
        if (!e.widget->isVisible()) continue;
        std::vector<int> path = stacking_path(e.widget);
        if (top == nullptr || top_path < path) {
            top = e.widget;
            top_path = std::move(path);
        }
    }
    return top;
}

// The actions run from copies: closing a layer may add or drop others.
void input_layer_escape(QWidget* layer) {
    const layer_entry* e = entry_of(layer);
    const std::function<void()> escape = e != nullptr ? e->escape : nullptr;
    if (escape) escape();
}

bool input_layer_own_key(QWidget* layer, int key) {
    const layer_entry* e = entry_of(layer);
    const std::function<bool(int)> own_key = e != nullptr ? e->own_key : nullptr;
    return own_key && own_key(key);
}

void input_gate_set_lock(std::function<bool()> locked) {
    if (shell_context* shell = shell_current()) shell->input_lock = std::move(locked);
}

bool input_gate_locked() {
    const shell_context* shell = shell_current();
    return shell != nullptr && shell->input_lock && shell->input_lock();
}

bool input_reaches_page() {
    return !input_gate_locked() && input_layer_top() == nullptr;
}

} // namespace vk
