// The simulator's log on standard error (standard output carries the control
// channel). Received frames are logged only in verbose mode; the texts of the
// administration commands are logged with their secrets blanked out.
#pragma once

#include <string>

#include "tools/sim/frame_util.h"

namespace vk::sim {

class sim_log {
public:
    explicit sim_log(bool verbose = false) : verbose_(verbose) {}

    bool verbose() const { return verbose_; }
    void set_verbose(bool on) { verbose_ = on; }

    void line(const std::string& text) const;
    // "rx <who> cmd <c>: <hex>" (or the redacted text of a key=value frame).
    void received(const std::string& who, const bytes& frame) const;

private:
    bool verbose_;
};

} // namespace vk::sim
