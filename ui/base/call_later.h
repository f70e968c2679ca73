// A one-shot deferred call on the GUI thread.
#pragma once

#include <functional>

namespace vk {

// Runs `fn` once, `delay_ms` milliseconds from now, from the event loop
// (never from inside this call, even with delay 0).
void call_later(std::function<void()> fn, int delay_ms);

} // namespace vk
