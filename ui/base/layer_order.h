// The order of the layers over the pages, bottom to top, decided here once.
// Whatever is brought to the front goes to the top of its own layer and stays
// under every higher one, whichever was raised last: the offline dimming that
// comes with a lost link dims the pages, not a panel the user opened on top.
#pragma once

#include <QWidget>

namespace vk {

enum class surface_layer : int {
    page = 0, // pages and the navigation bar: never raised through here
    offline,  // the dimming and badge while the link is down or resyncs
    loading,  // the spinner of the first read after connecting
    overlay,  // what the user opens: panels, popups, dialogs, drop-down lists
    busy,     // a long operation that blocks the surface
    entry,    // the text entry and its edit icon
    toast,    // short messages, over everything
};

// Puts `w` (a child of the surface) in `layer`; a widget never put in one is
// in the overlay layer.
void layer_assign(QWidget* w, surface_layer layer);
surface_layer layer_of(const QWidget* w);

// Raises `w` to the top of its layer; siblings in higher layers stay above it.
void layer_raise(QWidget* w);

} // namespace vk
