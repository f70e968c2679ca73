#include "ui/base/input_gate.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace vk {

namespace {

struct layer_entry {
    QPointer<QWidget> widget;
    std::function<void()> escape;
    std::function<bool(int)> own_key;
};

std::vector<layer_entry>& layers() {
    static std::vector<layer_entry> all;
    return all;
}

std::function<bool()>& lock_probe() {
    static std::function<bool()> probe;
    return probe;
}

void forget_gone_layers() {
    auto& all = layers();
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
    for (const layer_entry& e : layers())
        if (e.widget == layer) return &e;
    return nullptr;
}

} // namespace

void input_layer_add(QWidget* layer, std::function<void()> escape,
                     std::function<bool(int key)> own_key) {
    forget_gone_layers();
    auto& all = layers();
    auto it = std::find_if(all.begin(), all.end(),
                           [layer](const layer_entry& e) { return e.widget == layer; });
    if (it == all.end()) it = all.insert(all.end(), layer_entry{layer, {}, {}});
    it->escape = std::move(escape);
    it->own_key = std::move(own_key);
}

QWidget* input_layer_top() {
    forget_gone_layers();
    QWidget* top = nullptr;
    std::vector<int> top_path;
    for (const layer_entry& e : layers()) {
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
    lock_probe() = std::move(locked);
}

bool input_gate_locked() {
    const std::function<bool()>& probe = lock_probe();
    return probe && probe();
}

bool input_reaches_page() {
    return !input_gate_locked() && input_layer_top() == nullptr;
}

} // namespace vk
