// Start-up to the first painted frame: a plain program, not Google Benchmark.
// It starts the real program N times with VKM50_FIRST_FRAME=quit, which makes
// it print "first frame" once its window has painted and then quit, and
// times each run from the start of the process to that line. The program's
// device scan asks only 127.0.0.1:9 (nothing listens there), so nothing
// leaves this machine.
//
//   bench_startup [--runs N] [--platform offscreen|xcb]
//
// With --platform xcb the program runs on the X11 display of DISPLAY (e.g.
// under xvfb-run).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int run_timeout_ms = 20000;

struct options {
    int runs = 20;
    std::string platform = "offscreen";
};

bool read_options(int argc, char** argv, options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            o.runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--platform") == 0)
            o.platform = argv[i + 1];
        else
            return false;
    }
    return argc % 2 == 1 && o.runs > 0;
}

// Milliseconds from starting the program to its "first frame" line; -1 when
// it did not come.
double one_run(const options& o, const QString& work_dir) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VKM50_FIRST_FRAME", "quit");
    env.insert("VKM50_DISCOVERY", "127.0.0.1:9");
    env.insert("QT_QPA_PLATFORM", QString::fromStdString(o.platform));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work_dir);
    QElapsedTimer clock;
    clock.start();
    program.start(VKM50_PROGRAM, {});
    double ms = -1;
    while (ms < 0 && program.waitForReadyRead(run_timeout_ms)) {
        while (program.canReadLine())
            if (program.readLine().startsWith("first frame"))
                ms = static_cast<double>(clock.nsecsElapsed()) * 1e-6;
    }
    if (!program.waitForFinished(run_timeout_ms)) program.kill();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--platform offscreen|xcb]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString work_dir = QCoreApplication::applicationDirPath();
    std::vector<double> ms;
    for (int i = 0; i < o.runs; ++i) {
        const double t = one_run(o, work_dir);
        if (t < 0) {
            std::fprintf(stderr, "run %d: no first frame\n", i + 1);
            return 1;
        }
        ms.push_back(t);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("start to first frame (%s, %d runs): median %.0f ms, p90 %.0f ms, min %.0f ms\n",
                o.platform.c_str(), o.runs, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.front());
    return 0;
}
