// The link log: every health event as one English line of a rolling log file
// (link.log in the user's data folder). Key=value frames appear only as their
// blanked hex lines, so no password or network key reaches the file.
#pragma once

#include "base/rolling_log.h"
#include "model/link_health.h"

namespace vk {

class health_log : public health_sink {
public:
    explicit health_log(rolling_log& log) : log_(log) {}
    void on_health_event(const health_event& event) override;

private:
    rolling_log& log_;
};

// The English text of a Chinese UI literal, whatever the language in force.
const char* english_text(const char* text);

} // namespace vk
