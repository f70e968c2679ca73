// The loading overlay: covers the surface with a spinner and "加载中..." while
// the table is first read after a connection. It gives up after 10 s with a
// blocking "加载失败！" message.
#pragma once

#include <QTimer>
#include <QWidget>

namespace vk {

constexpr int loading_timeout_ms = 10000;

// Creates the overlay unless it shows already, and (re)starts its time-out.
void loading_overlay_show();
// Stops the time-out and removes the overlay.
void loading_overlay_close();
// The time-out: closes the overlay and shows the failure message.
void loading_overlay_expire();

// The overlay and its time-out timer, or null while it is closed.
QWidget* loading_overlay();
const QTimer* loading_overlay_timer();

} // namespace vk
