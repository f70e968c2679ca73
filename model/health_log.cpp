/*
 * Turns health events into log lines and condenses repeating kinds. The first event of a kind is
 * written and opens a window; later ones only add to its count, which is written when the window
 * closes. Windows close on events, on ticks and at destruction.
 */
#include "model/health_log.h"

#include <algorithm>

#include "model/translation.h"

namespace vk {

namespace {

constexpr uint32_t ms_per_s = 1000;

// Whole seconds, rounded up, at least one.
uint32_t seconds_of(uint32_t ms) {
    return std::max<uint32_t>(1, (ms + ms_per_s - 1) / ms_per_s);
}

} // namespace

const char* english_text(const char* text) {
    // Built once with its own locale, independent of the interface language.
    static const translator english = [] {
        translator t;
        t.init(language_pack);
        t.set_locale("en");
        return t;
    }();
    return english.translate(text);
}

health_log::~health_log() {
    close_windows(last_ms_, true);
}

void health_log::write(const health_event& event) {
    log_.append(health_event_text(event, english_text));
}

void health_log::on_health_event(const health_event& event) {
    last_ms_ = event.at_ms;
    // A non-repeating event closes every window first, so the counts precede it in the log.
    close_windows(event.at_ms, !health_event_repeats(event.kind));
    if (!health_event_repeats(event.kind)) {
        write(event);
        return;
    }
    const auto it = windows_.find(event.kind);
    if (it == windows_.end()) {
        windows_[event.kind] = {event.at_ms, 0, event};
        write(event);
        return;
    }
    // An event without a count of its own (a frame, a datagram) counts one.
    it->second.count += std::max<uint32_t>(1, event.count);
    it->second.last = event;
}

void health_log::on_health_tick(uint32_t now_ms) {
    last_ms_ = now_ms;
    close_windows(now_ms, false);
}

void health_log::close_windows(uint32_t now_ms, bool all) {
    for (auto it = windows_.begin(); it != windows_.end();) {
        // Unsigned subtraction survives a clock wrap: opened at 4294967000 and now 9704 gives
        // 10000.
        if (all || now_ms - it->second.opened_ms >= interval_ms_) {
            close_window(it->first, it->second, now_ms);
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
}

void health_log::close_window(health_event_kind kind, const repeat_window& window,
                              uint32_t now_ms) {
    // Nothing followed the opening line, which is already in the log.
    if (window.count == 0) return;
    const uint32_t span = seconds_of(now_ms - window.opened_ms);
    log_.append(health_repeat_text(kind, window.count, span, window.last, english_text));
}

} // namespace vk
