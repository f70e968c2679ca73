// The input page against the simulator: a plain program, not Google
// Benchmark. The program (offscreen surface) runs in this process and
// connects to vkm50-sim on a free loopback port through the device list.
// Printed: the time of the page's update for a new channel (the 58 requests
// and the redraw of every control from the table; the stereo strips one more),
// alone and with the repaint of the surface that follows; then the time from
// the last move of a band dragged on the equaliser graph (real mouse events)
// to the simulator holding the new gain, over drags spread across the
// engine's cadence.
//
//   bench_input [--updates N] [--drags N]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/application.h"
#include "model/param_table.h"
#include "model/param_vocab.h"
#include "pages/mixer/input_page.h"
#include "platform/surface_window.h"
#include "tools/mixer_session/mixer_session.h"
#include "ui/kit/navigation.h"
#include "ui/kit/page_ids.h"
#include "ui/widgets/eq_graph.h"

namespace {

constexpr int connect_timeout_ms = 30000;
constexpr int drag_timeout_ms = 2000;
constexpr int drag_px = 50;
// Time for the answers of one update's requests before the next update.
constexpr int between_updates_ms = 30;

struct options {
    int updates = 200;
    int drags = 40;
};

bool read_options(int argc, char** argv, options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--updates") == 0)
            o.updates = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--drags") == 0)
            o.drags = std::atoi(argv[i + 1]);
        else
            return false;
    }
    return argc % 2 == 1 && o.updates > 0 && o.drags > 0;
}

void print_figure(const char* what, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("%s (%zu): median %.3f ms, p90 %.3f ms, max %.3f ms\n", what, ms.size(),
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

vk::input_view* input() {
    QWidget* page = vk::mixer_session::page(vk::page_input);
    return page != nullptr ? vk::input_page::view(page) : nullptr;
}

// Milliseconds of ui_show_page(input, n) for a new n each time, optionally
// with the surface's repaint.
std::vector<double> updates(vk::mixer_session& session, int count, bool repaint) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const int n = (i * 7 + 1) % vk::input_count;
        QElapsedTimer t;
        t.start();
        vk::ui_show_page(vk::page_input, n);
        if (repaint) session.window().repaint();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-6);
        vk::mixer_session::run_for(between_updates_ms);
    }
    return ms;
}

// Milliseconds from the end of a drag of band 2 on input 3's graph to the
// simulator holding the new gain.
std::vector<double> drags_to_mixer(vk::mixer_session& session, int count) {
    vk::mixer_session::show(vk::page_input, 2, 300);
    vk::eq_graph* graph = input()->graph();
    vk::eq_band* band = graph->band(1);
    const int gain = vk::param_id_of(vk::kind_input, 2,
                                     vk::eq_band_fn(vk::input_fn::band_first, 1, vk::band_gain));
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        vk::mixer_session::run_for(1 + (i * 7) % 20);
        graph->flush();
        const uint16_t before = session.app().table().param_get(static_cast<uint16_t>(gain));
        const QPoint from = graph->marker_center(band);
        vk::mixer_session::drag(graph, from, from + QPoint(0, i % 2 == 0 ? -drag_px : drag_px));
        const uint16_t after = session.app().table().param_get(static_cast<uint16_t>(gain));
        if (after == before) continue;
        QElapsedTimer t;
        t.start();
        bool arrived = false;
        while (!(arrived = session.sim_value(gain) == after) && t.elapsed() < drag_timeout_ms)
            vk::mixer_session::run_for(1);
        // A drag that never reached the mixer is no figure of its latency.
        if (arrived) ms.push_back(static_cast<double>(t.nsecsElapsed()) * 1e-6);
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    options o;
    if (!read_options(argc, argv, o)) {
        std::fprintf(stderr, "usage: bench_input [--updates N] [--drags N]\n");
        return 2;
    }
    QApplication qt_app(argc, argv);
    vk::mixer_session session({"--meters", "0"});
    std::string error;
    if (!session.sim_ready() || !session.connect("en", connect_timeout_ms, error)) {
        std::fprintf(stderr, "no connection: %s\n", error.c_str());
        return 1;
    }
    vk::mixer_session::show(vk::page_input, 0, 300);
    print_figure("input page update for a new channel", updates(session, o.updates, false));
    print_figure("update and repaint of the surface", updates(session, o.updates, true));
    print_figure("graph drag to the mixer's table", drags_to_mixer(session, o.drags));
    return 0;
}
