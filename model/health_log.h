// The link log: every health event as one English line of a rolling log file
// (link.log in the user's data folder). Key=value frames appear only as their
// blanked hex lines, so no password or network key reaches the file.
//
// A flood must not roll the connection's story out of the file: of each
// repeating kind (refused frames, give-ups, traffic, dropped datagrams) the
// first event is written as it comes, the rest of the next `interval_ms` are
// counted and written as one line when the interval is over. Changes of the
// link's state are always written, after the counts gathered before them.
#pragma once

#include <map>

#include "base/rolling_log.h"
#include "model/link_health.h"

namespace vk {

class health_log : public health_sink {
public:
    static constexpr uint32_t default_interval_ms = 10000;

    explicit health_log(rolling_log& log, uint32_t interval_ms = default_interval_ms)
        : log_(log), interval_ms_(interval_ms) {}
    // Writes the counts still gathered.
    ~health_log() override;
    health_log(const health_log&) = delete;
    health_log& operator=(const health_log&) = delete;

    void on_health_event(const health_event& event) override;
    // Writes the counts of the intervals over by `now_ms`.
    void on_health_tick(uint32_t now_ms) override;

private:
    // One repeating kind's interval: opened by a line written in full.
    struct repeat_window {
        uint32_t opened_ms = 0;
        uint64_t count = 0; // events (or the items they carry) since that line
        health_event last;
    };

    void write(const health_event& event);
    // Ends the windows over by `now_ms`, or all of them, writing their counts.
    void close_windows(uint32_t now_ms, bool all);
    void close_window(health_event_kind kind, const repeat_window& window, uint32_t now_ms);

    rolling_log& log_;
    const uint32_t interval_ms_;
    std::map<health_event_kind, repeat_window> windows_;
    uint32_t last_ms_ = 0;
};

// The English text of a Chinese UI literal, whatever the language in force.
const char* english_text(const char* text);

} // namespace vk
