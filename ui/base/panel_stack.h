// A container that shows one of its listed children at a time; each listed
// child fills the container.
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace vk {

class panel_stack : public QWidget {
public:
    explicit panel_stack(QWidget* parent) : QWidget(parent) {}
    std::vector<QPointer<QWidget>> children; // listed children, in order of addition
};

// The stack's size is left to the caller.
panel_stack* panel_stack_create(QWidget* parent);
// Lists `child`, moves it into the stack, makes it fill the stack without
// border, background or radius, and returns its index. The first child is
// shown; later ones keep their own hidden state.
int panel_stack_add(panel_stack* stack, QWidget* child);
// Shows `child` and hides every other listed child.
void panel_stack_show(panel_stack* stack, QWidget* child);
// The same by index; an index past the last child changes nothing.
void panel_stack_show_index(panel_stack* stack, int index);
// The first listed child that is not hidden (null / -1 when all are).
QWidget* panel_stack_visible(const panel_stack* stack);
int panel_stack_visible_index(const panel_stack* stack);

} // namespace vk
