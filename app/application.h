// The application object: runs the application set-up around the engine host
// (model, transport, engine, media link, supervisor) and connects it to the
// user interface.
#pragma once

#include <QObject>

#include "link/engine_host.h"
#include "ui/mixer_context.h"
#include "ui/ui_observer.h"

namespace vk {

class surface_window;

class application : public QObject, private host_hooks {
    Q_OBJECT
public:
    application();
    ~application() override;

    app_state& state() { return host_.state(); }
    param_table& table() { return host_.table(); }
    protocol_engine& engine() { return host_.engine(); }

    // The application set-up: model, transport, UI; ends with the engine enabled
    // and the supervisor started. `window` receives the root widget.
    void setup(surface_window& window);

    // Wakes the main loop: one engine step runs as soon as the event loop is
    // free. Called by receive paths and by the engine itself.
    void engine_wake() { host_.engine_wake(); }

    // One wheel notch of the surface: the encoder event of encoder 0.
    void on_encoder_step(int step);

    // Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
    static uint32_t now_ms();

private:
    // What the pages hear from the engine.
    ui_observer ui_events_;
    engine_host host_{ui_events_, this};
    // What the mixer pages work with.
    mixer_context mixer_{host_.table(), host_.state(), host_.engine(), host_.names(), ui_events_};
};

} // namespace vk
