// A redraw deferred to the event loop, at most one pending at a time: a burst
// of changes queues it once, and it runs once after the burst.
#pragma once

#include <QObject>
#include <functional>

namespace vk {

class deferred_call {
public:
    // `context` owns the call: nothing runs after it is gone.
    deferred_call(QObject* context, std::function<void()> fn)
        : context_(context), fn_(std::move(fn)) {}

    // Queues the call unless it is pending already.
    void queue();
    bool pending() const { return pending_; }

private:
    QObject* context_;
    std::function<void()> fn_;
    bool pending_ = false;
};

} // namespace vk
