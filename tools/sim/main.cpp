// vkm50-sim: a stand-in for the VK-M50 mixer and the datacenter service on
// loopback, for tests, benchmarks and demos without hardware.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "tools/sim/sim_app.h"
#include "tools/sim/sim_options.h"

namespace {

int signal_pipe[2] = {-1, -1};

void on_signal(int) {
    const char byte = 1;
    const ssize_t n = ::write(signal_pipe[1], &byte, 1);
    (void)n;
}

// SIGINT and SIGTERM end the event loop, so the simulator cleans up (the serial
// line's link) before it exits.
void quit_on_signals(QCoreApplication& app) {
    if (::pipe(signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const vk::sim::parse_result parsed = vk::sim::parse_options(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "vkm50-sim: %s\n\n%s", parsed.error.c_str(), vk::sim::usage_text());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(vk::sim::usage_text(), stdout);
        return 0;
    }

    QCoreApplication app(argc, argv);
    quit_on_signals(app);
    vk::sim::sim_app sim(parsed.options);
    std::string error;
    if (!sim.start(error)) {
        std::fprintf(stderr, "vkm50-sim: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stdout, "%s\n", sim.ready_line().c_str());
    std::fflush(stdout);
    return app.exec();
}
