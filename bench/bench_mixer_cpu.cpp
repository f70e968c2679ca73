// CPU load of the program on its mixer pages, against the simulator: a plain
// program, not Google Benchmark. The simulator runs on a free loopback port
// and pushes the meters of all strips every 20 ms (50 Hz); the program runs
// in this process on the offscreen platform and connects through the device
// list. Printed: the program's CPU use (user + system time of this process,
// the simulator is another process) over a stretch of wall time on the layer
// page and on the overview, with meters moving and with nothing changing
// (and, for comparison, on the group page, which has no meters), and
// the time of one full repaint of each page; then the time from a fader drag
// on the layer page to the simulator holding the new value. Beside the CPU
// share it prints the wake-ups per second: the process's voluntary context
// switches, i.e. how often it went to sleep and was woken again; and the
// paints per second: the window's repaint passes (one for all the meters a
// display pass moved).
//
// It runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise
// (e.g. QT_QPA_PLATFORM=xcb under xvfb-run for the X11 path).
//
//   bench_mixer_cpu [--seconds S] [--repaints N] [--warm-up MS] [--drags N]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "app/application.h"
#include "model/channel_model.h"
#include "model/param_desc.h"
#include "model/param_table.h"
#include "pages/mixer/layer_page.h"
#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_ids.h"
#include "ui/shell/nav_bar.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"

namespace {

constexpr int connect_timeout_ms = 30000;
// Meters of every strip pushed at 50 Hz.
constexpr const char* meter_period_ms = "20";
// A fader drag of the latency figure, and how long it may take at most.
constexpr int drag_px = 60;
constexpr int drag_timeout_ms = 2000;

long voluntary_switches() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct options {
    double seconds = 10;
    int repaints = 50;
    // Time for a page's first requests and deferred refreshes before measuring.
    int warm_up_ms = 1000;
    int drags = 40;
};

bool read_options(int argc, char** argv, options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            o.seconds = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--repaints") == 0)
            o.repaints = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--warm-up") == 0)
            o.warm_up_ms = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--drags") == 0)
            o.drags = std::atoi(argv[i + 1]);
        else
            return false;
    }
    return argc % 2 == 1 && o.seconds > 0 && o.repaints > 0 && o.warm_up_ms >= 0;
}

void show_tab(int tab, int warm_up_ms) {
    auto* bar = dynamic_cast<vk::nav_bar*>(vk::nav_bar_get());
    if (bar != nullptr) vk::mixer_session::click(bar->tab(tab));
    vk::mixer_session::run_for(warm_up_ms);
}

struct load_figure {
    double cpu_percent; // of one core
    double wakes_per_s;
    double paints_per_s;
};

// Counts the window's repaint passes: Qt paints everything changed since the
// last pass in one.
class paint_counter : public QObject {
public:
    explicit paint_counter(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~paint_counter() override { window_.removeEventFilter(this); }
    long count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) ++count_;
        return false;
    }

private:
    QWidget& window_;
    long count_ = 0;
};

// What the program used over `seconds` of the event loop.
load_figure load_over(QWidget& window, double seconds) {
    QElapsedTimer wall;
    const paint_counter paints(window);
    const double start = cpu_seconds();
    const long switches = voluntary_switches();
    wall.start();
    vk::mixer_session::run_for(static_cast<int>(seconds * 1000));
    const double used = cpu_seconds() - start;
    const double elapsed = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    return {100.0 * used / elapsed, static_cast<double>(voluntary_switches() - switches) / elapsed,
            static_cast<double>(paints.count()) / elapsed};
}

void print_load(const char* page, const char* what, const load_figure& f) {
    std::printf("  %-9s %-24s %6.2f %%  %6.1f wake-ups/s  %5.1f paints/s\n", page, what,
                f.cpu_percent, f.wakes_per_s, f.paints_per_s);
}

struct repaint_figure {
    double median_us;
    double p90_us;
};

// Wall time of `n` full repaints of the surface (the navigation bar and
// the shown page), each painted at once.
repaint_figure repaint_time(QWidget& surface, int n) {
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        surface.repaint();
        us.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
        QApplication::processEvents();
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 9 / 10]};
}

// Milliseconds from the end of a fader drag on the layer page (real mouse
// events) to the simulator holding the new value, for `n` drags at moments
// spread over the engine's 20 ms cadence.
std::vector<double> drag_to_mixer(vk::mixer_session& session, int n) {
    QWidget* page = vk::mixer_session::page(vk::page_home_layer);
    vk::fader* f = vk::layer_page::view(page)->strip_of(vk::kind_input, 0)->fader_control();
    const int id = vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader);
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        vk::mixer_session::run_for(1 + (i * 7) % 20);
        const uint16_t before = session.app().table().param_get(static_cast<uint16_t>(id));
        const QPoint knob = f->knob_rect().center();
        vk::mixer_session::drag(f, knob, knob + QPoint(0, i % 2 == 0 ? -drag_px : drag_px));
        const uint16_t after = session.app().table().param_get(static_cast<uint16_t>(id));
        if (after == before) continue;
        QElapsedTimer t;
        t.start();
        while (session.sim_value(id) != after && t.elapsed() < drag_timeout_ms)
            vk::mixer_session::run_for(1);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-6);
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

struct page_case {
    const char* name;
    int tab;
};

const page_case pages[] = {
    {"layer 1", vk::nav_tab_layer1},
    {"overview", vk::nav_tab_home},
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: bench_mixer_cpu [--seconds S] [--repaints N] [--warm-up MS] [--drags N]\n");
        return 2;
    }
    QApplication qt_app(argc, argv);
    vk::mixer_session session({"--meters", "0"});
    std::string error;
    if (!session.connect("en", connect_timeout_ms, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    // Pushing starts once connected: pushes reach every client the simulator
    // knows, the device scan's socket too, and would keep the scan from ending.
    session.sim_command(std::string("meters ") + meter_period_ms + " push");
    std::printf("\nCPU of the program over %.1f s (%% of one core), platform %s\n", o.seconds,
                qPrintable(QGuiApplication::platformName()));
    for (const page_case& p : pages) {
        show_tab(p.tab, o.warm_up_ms);
        print_load(p.name, "meters pushed at 50 Hz:", load_over(session.window(), o.seconds));
    }
    session.sim_command("meters 0");
    for (const page_case& p : pages) {
        show_tab(p.tab, o.warm_up_ms);
        print_load(p.name, "nothing changing:", load_over(session.window(), o.seconds));
    }
    // The same without meter timers: the link and the engine alone.
    vk::ui_show_page(vk::page_dca, 0);
    vk::mixer_session::run_for(o.warm_up_ms);
    print_load("DCA page", "nothing changing:", load_over(session.window(), o.seconds));

    std::printf("\nFull repaint of the surface (%d repaints)\n", o.repaints);
    const page_case all_pages[] = {
        {"overview", vk::nav_tab_home},
        {"layer 1", vk::nav_tab_layer1},
        {"layer 2", vk::nav_tab_layer2},
        {"layer 3", vk::nav_tab_layer3},
    };
    for (const page_case& p : all_pages) {
        show_tab(p.tab, o.warm_up_ms);
        const repaint_figure r = repaint_time(session.window(), o.repaints);
        std::printf("  %-9s median %8.0f us, p90 %8.0f us\n", p.name, r.median_us, r.p90_us);
    }

    show_tab(vk::nav_tab_layer1, o.warm_up_ms);
    const std::vector<double> drags = drag_to_mixer(session, o.drags);
    if (!drags.empty())
        std::printf("\nFader drag to the mixer's table (%zu drags): median %.1f ms, p90 %.1f ms, "
                    "max %.1f ms\n",
                    drags.size(), drags[drags.size() / 2], drags[drags.size() * 9 / 10],
                    drags.back());
    return 0;
}
