// Running vkm50ctl against a simulator: one run to its end, or a run in the
// background (watch) whose output a test reads while it goes on.
#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sim_harness.h"

namespace vk::test {

struct ctl_result {
    int exit_code = -1;           // -1: did not end in time or crashed
    std::vector<std::string> out; // standard output, one entry per line
    std::string err;
};

// The link options that point vkm50ctl at `sim` over UDP.
QStringList udp_args(const sim_process& sim);

// Runs vkm50ctl with `args` (options, then command) to its end. `env` adds
// NAME=VALUE entries to the environment.
ctl_result run_ctl(const QStringList& args, const QStringList& env = {}, int timeout_ms = 20000);

// Sends `command` to the simulator until its answer satisfies `accept` (each
// answer is a round trip, so this waits without sleeping); the last answer.
std::string poll_sim(sim_process& sim, const std::string& command,
                     const std::function<bool(const std::string&)>& accept,
                     int timeout_ms = answer_timeout_ms);

// The pairs of "ID,VALUE" lines.
std::vector<std::pair<int, int>> id_values(const std::vector<std::string>& lines);

// A vkm50ctl run in the background; ended (SIGTERM) when the object goes.
class ctl_process {
public:
    explicit ctl_process(const QStringList& args, const QStringList& env = {});
    ~ctl_process();

    // Waits until an output line equal to `line` has come; false on time-out.
    bool wait_for_line(const std::string& line, int timeout_ms = answer_timeout_ms);
    // Asks it to stop (SIGTERM) and collects the rest of the run.
    ctl_result stop();

private:
    void take_output();

    QProcess process_;
    std::vector<std::string> lines_;
    std::string partial_;
};

} // namespace vk::test
