// Clicks as the UI understands them: a left press and release inside the
// widget without dragging in between (buttons: their own clicked signal).
#pragma once

#include <QWidget>
#include <functional>

namespace vk {

// Calls `fn` on each click of `w`. The returned handle is a child of `w`;
// deleting it removes the handler. A widget given a click handler takes the
// left press and release itself.
QObject* on_click(QWidget* w, std::function<void()> fn);

} // namespace vk
