// The equaliser graph: a band change (recompute of that band, the sum and the
// repaint of a 900 x 300 graph) and the steps of a marker drag.
//
// Runs on Qt's offscreen platform; the graph is shown on a 1280 x 800 surface
// and Qt repaints what the step invalidated.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <memory>

#include "model/eq_response.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/shell_context.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/eq_graph.h"

namespace {

void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A 900 x 300 graph with the channel pages' filters and four bands.
struct graph_page {
    vk::shell_context shell;
    vk::shell_scope shell_in_use{shell};
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();
    vk::eq_graph* graph = nullptr;

    graph_page() {
        surface->resize(1280, 800);
        vk::ui_set_surface(surface.get());
        vk::fonts_init();
        surface->setFont(vk::font_20());
        graph = new vk::eq_graph(surface.get());
        vk::box(graph).size(900, 300);
        graph->move(20, 20);
        graph->add_hpf(23, 8);
        graph->add_lpf(16000, 9);
        const double freqs[] = {50, 223.607, 1000, 4472.136};
        const double gains[] = {6.5, -9.5, 3, -12};
        for (int i = 0; i < 4; ++i)
            graph->add_band(freqs[i], gains[i], 1);
        graph->flush();
        surface->show();
        settle();
    }

    void mouse(QEvent::Type type, QPointF at) {
        QMouseEvent e(type, at, graph->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(graph, &e);
    }
};

// A parameter change reaching the graph: the band's gain, the recompute of
// that band and the sum, and the repaint.
void BM_eq_band_change(benchmark::State& state) {
    graph_page page;
    vk::eq_band* band = page.graph->band(2);
    double gain = -12;
    for (auto _ : state) {
        gain = gain >= 12 ? -12 : gain + 0.5;
        vk::eq_band_set_gain(band, gain);
        page.graph->flush();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_eq_band_change)->Unit(benchmark::kMicrosecond);

// One band response alone (900 columns), without drawing.
void BM_eq_band_response(benchmark::State& state) {
    vk::eq_response r;
    r.add_band(1000, 3, 1);
    r.set_width(state.range(0));
    double gain = -12;
    for (auto _ : state) {
        gain = gain >= 12 ? -12 : gain + 0.5;
        vk::eq_band_set_gain(r.band(0), gain);
        r.recompute();
        benchmark::DoNotOptimize(r.sum().data());
    }
}
BENCHMARK(BM_eq_band_response)->Arg(844)->Unit(benchmark::kMicrosecond);

// A 48 dB filter (four sections) recomputed.
void BM_eq_filter_response(benchmark::State& state) {
    vk::eq_response r;
    r.add_hpf(100, 26);
    r.set_width(844);
    double f = 100;
    for (auto _ : state) {
        f = f >= 1000 ? 100 : f + 7;
        vk::eq_band_set_freq(r.hpf(), f);
        r.recompute();
        benchmark::DoNotOptimize(r.sum().data());
    }
}
BENCHMARK(BM_eq_filter_response)->Unit(benchmark::kMicrosecond);

// One step of a drag of a held band: the move, the handler, and the repaint
// of the marker and tooltip; the curve follows on the 100 ms timer.
void BM_eq_drag_step(benchmark::State& state) {
    graph_page page;
    vk::eq_graph* g = page.graph;
    const QPoint start = g->marker_center(g->band(2));
    page.mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    int reported = 0;
    QObject::connect(g, &vk::eq_graph::band_changed, [&](vk::eq_band*) { ++reported; });
    for (auto _ : state) {
        step = (step + 1) % 200;
        page.mouse(QEvent::MouseMove, start + QPoint(step - 100, (step % 40) - 20));
        QApplication::processEvents();
    }
    page.mouse(QEvent::MouseButtonRelease, start);
    state.counters["reported"] = benchmark::Counter(reported, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_eq_drag_step)->Unit(benchmark::kMicrosecond);

// The same step when the batching timer is due in it as well: the band and
// the sum recomputed and the whole graph repainted.
void BM_eq_drag_step_recompute(benchmark::State& state) {
    graph_page page;
    vk::eq_graph* g = page.graph;
    const QPoint start = g->marker_center(g->band(2));
    page.mouse(QEvent::MouseButtonPress, start);
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        page.mouse(QEvent::MouseMove, start + QPoint(step - 100, (step % 40) - 20));
        g->flush();
        QApplication::processEvents();
    }
    page.mouse(QEvent::MouseButtonRelease, start);
}
BENCHMARK(BM_eq_drag_step_recompute)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
