// The walk of a large U-disk by the player page, against the simulator: a
// plain program, not Google Benchmark. The simulator's disk holds FILES files
// in FOLDERS folders (every fifth name Chinese, sent as UTF-16); the program
// runs in this process on the offscreen platform, connects through the device
// list and opens the player page, which starts the walk by itself. Printed:
// the walk time (page shown to the last file listed), the longest stretch the
// UI thread did not come back to its event loop during the walk (a 1 ms timer
// measures the gaps between its ticks), the resident memory of this process
// and its peak before and after the walk, and whether every file was listed.
//
//   bench_media_walk [--files N] [--folders N]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "pages/media/browser_lists.h"
#include "pages/media/browser_view.h"
#include "pages/media/folder_store.h"
#include "pages/media/player_view.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/text_list.h"

namespace {

constexpr int connect_timeout_ms = 30000;
constexpr int walk_timeout_ms = 600000;
// One frame of the UI: the main loop's 20 ms period.
constexpr qint64 frame_ns = 20'000'000;

long peak_rss_kib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The resident memory now (the second field of /proc/self/statm, in pages).
long rss_kib() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct options {
    int files = 2000;
    int folders = 200;
};

bool read_options(int argc, char** argv, options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--files") == 0)
            o.files = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--folders") == 0)
            o.folders = std::atoi(argv[i + 1]);
        else
            return false;
    }
    return argc % 2 == 1 && o.files > 0 && o.folders > 0;
}

vk::player_view* player() {
    QWidget* page = vk::mixer_session::page(vk::page_player);
    return page != nullptr ? vk::page_of<vk::player_view>::view(page) : nullptr;
}

int listed_files(const vk::folder_store& store) {
    int n = 0;
    for (int f = 0; f < store.count(); ++f)
        n += static_cast<int>(store.folder(f).files.size());
    return n;
}

// The longest gap between the ticks of a 1 ms timer while it runs.
class stall_meter {
public:
    stall_meter() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 gap = clock_.nsecsElapsed();
            longest_ = std::max(longest_, gap);
            if (gap > frame_ns) ++over_frame_;
            clock_.restart();
        });
    }
    void start() {
        clock_.start();
        timer_.start(1);
    }
    void stop() { timer_.stop(); }
    double longest_ms() const { return static_cast<double>(longest_) / 1e6; }
    int over_frame() const { return over_frame_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    int over_frame_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: bench_media_walk [--files N] [--folders N]\n");
        return 2;
    }
    QApplication qt_app(argc, argv);
    vk::mixer_session session({"--media-status"});
    const std::string disk = "disk " + std::to_string(o.files) + " " + std::to_string(o.folders);
    if (session.sim_command(disk).rfind("ok", 0) != 0) {
        std::fprintf(stderr, "the simulator did not take: %s\n", disk.c_str());
        return 1;
    }
    std::string error;
    if (!session.connect("en", connect_timeout_ms, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const long peak_before = peak_rss_kib();
    const long rss_before = rss_kib();
    stall_meter stalls;
    QElapsedTimer walk;
    walk.start();
    vk::mixer_session::click(dynamic_cast<vk::nav_bar*>(vk::nav_bar_get())->tab(vk::nav_tab_media));
    // The page is built on the click; the stalls counted are the walk's.
    vk::mixer_session::run_until([] { return player() != nullptr; }, walk_timeout_ms);
    stalls.start();
    const bool done = vk::mixer_session::run_until(
        [] { return player() != nullptr && player()->browser()->scan_count() > 0; },
        walk_timeout_ms);
    const double walk_s = static_cast<double>(walk.nsecsElapsed()) / 1e9;
    stalls.stop();
    if (!done) {
        std::fprintf(stderr, "the walk did not finish in %d s\n", walk_timeout_ms / 1000);
        return 1;
    }
    const vk::browser_lists* lists = player()->browser()->lists();
    const int listed = listed_files(lists->store());
    std::printf("disk: %d files in %d folders\n", o.files, o.folders);
    std::printf("walk: %.2f s (page shown to the last file listed), %d files, %d folder rows\n",
                walk_s, listed, lists->folder_list()->count());
    std::printf("longest UI stall during the walk: %.1f ms; stalls over one 20 ms frame: %d\n",
                stalls.longest_ms(), stalls.over_frame());
    std::printf("RSS: %.1f MiB before the walk, %.1f MiB after; peak %.1f MiB before, %.1f MiB "
                "after\n",
                rss_before / 1024.0, rss_kib() / 1024.0, peak_before / 1024.0,
                peak_rss_kib() / 1024.0);
    return listed == o.files ? 0 : 1;
}
