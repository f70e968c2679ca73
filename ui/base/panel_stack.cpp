/*
 * Switches between listed children by their hidden states; no current index is stored, so the
 * visible one is found by searching. Entries are never erased here: a deleted child leaves a null
 * pointer, which keeps the indexes of the others stable.
 */
#include "ui/base/panel_stack.h"

#include "ui/base/box.h"
#include "ui/base/obj_helpers.h"
#include "ui/base/theme.h"

namespace vk {

panel_stack* panel_stack_create(QWidget* parent) {
    return new panel_stack(parent);
}

int panel_stack_add(panel_stack* stack, QWidget* child) {
    // Must be read before setParent() changes it.
    const bool hidden = obj_has_hidden(child);
    stack->children.emplace_back(child);
    child->setParent(stack); // Qt hides a re-parented widget; restore its state below
    child->move(0, 0);
    box(child).size(pct(100), pct(100)).bg(theme::black, 0).radius(0).border(0);
    const int index = static_cast<int>(stack->children.size()) - 1;
    obj_set_hidden(child, index == 0 ? false : hidden);
    return index;
}

// A null or unlisted child matches no live entry, so all listed children end up hidden.
void panel_stack_show(panel_stack* stack, QWidget* child) {
    for (const QPointer<QWidget>& w : stack->children)
        if (w != nullptr) obj_set_hidden(w, w != child);
}

void panel_stack_show_index(panel_stack* stack, int index) {
    if (index < 0 || index >= static_cast<int>(stack->children.size())) return;
    panel_stack_show(stack, stack->children[static_cast<size_t>(index)]);
}

int panel_stack_visible_index(const panel_stack* stack) {
    for (size_t i = 0; i < stack->children.size(); ++i) {
        const QWidget* w = stack->children[i];
        // Tests the explicit hidden state, not visibility on screen, so the answer also holds
        // while the stack itself is not shown.
        if (w != nullptr && !obj_has_hidden(w)) return static_cast<int>(i);
    }
    return -1;
}

QWidget* panel_stack_visible(const panel_stack* stack) {
    const int index = panel_stack_visible_index(stack);
    return index < 0 ? nullptr : stack->children[static_cast<size_t>(index)].data();
}

} // namespace vk
