// Channel strip painting and the meter refresh of a page of strips.
//
// Runs on Qt's offscreen platform. The meter tick is what a layer or overview
// page does every 20 ms: feed each strip's meters through the ballistics, then
// let Qt repaint the rows that changed.
#include "model/channel_model.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "model/meter_slots.h"
#include "ui/base/box.h"
#include "ui/base/fonts.h"
#include "ui/base/shell_context.h"
#include "ui/base/ui_surface.h"
#include "ui/widgets/channel_strip.h"
#include "ui/widgets/fader.h"
#include "ui/widgets/level_meter.h"
#include "ui/widgets/widget_style.h"

namespace {

constexpr int strip_count = 33;
constexpr int strip_width = 116;
constexpr int strip_height = 720;

struct surface_page {
    vk::shell_context shell;
    vk::shell_scope shell_in_use{shell};
    std::unique_ptr<QWidget> surface = std::make_unique<QWidget>();
    std::vector<vk::channel_strip*> strips;

    // `count` strips of `w` x `h` with two meters each, side by side, all on
    // screen (a surface wider than the display when it takes more than 11).
    surface_page(int count, int w, int h) {
        surface->resize(std::max(1280, count * w), std::max(800, h));
        vk::ui_set_surface(surface.get());
        vk::fonts_init();
        surface->setFont(vk::font_20());
        for (int i = 0; i < count; ++i) {
            auto* s = new vk::channel_strip(surface.get());
            vk::box(s).size(w, h).pad(9).bg(0x3186).radius(0).border(0);
            vk::set_text_color(s, 0xFFFF);
            s->move(i * w, 0);
            s->set_meter_layout(1);
            s->set_meter_range(vk::channel_strip::all_meters, 0, 120);
            s->set_meter(vk::channel_strip::all_meters, 0);
            s->set_fader(-100 * (i % 12));
            strips.push_back(s);
        }
        surface->show();
        settle();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

void BM_strip_paint(benchmark::State& state) {
    surface_page page(1, 160, strip_height);
    vk::channel_strip* strip = page.strips.front();
    QImage target(strip->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        strip->render(&p);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_strip_paint)->Unit(benchmark::kMicrosecond);

// One step of a fader drag: a new value, then Qt repaints what changed.
void BM_fader_move_repaint(benchmark::State& state) {
    surface_page page(1, 160, strip_height);
    vk::fader* f = page.strips.front()->fader_control();
    int v = -1200;
    for (auto _ : state) {
        v = v >= 100 ? -1200 : v + 17;
        f->set_value(v);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_fader_move_repaint)->Unit(benchmark::kMicrosecond);

// 33 full-height strips (66 meters): readings through the ballistics, then the
// repaint of the changed rows.
void BM_meter_tick_33_strips(benchmark::State& state) {
    surface_page page(strip_count, strip_width, strip_height);
    const auto& levels = vk::meter_level_table();
    uint32_t seed = 12345;
    for (auto _ : state) {
        for (vk::channel_strip* s : page.strips) {
            for (int m = 0; m < 2; ++m) {
                seed = seed * 1103515245u + 12345u;
                const int step = levels[(seed >> 16) & 0xFF];
                s->set_meter(m, vk::meter_ballistics(step, s->meter(m)));
            }
        }
        QApplication::processEvents();
    }
}
BENCHMARK(BM_meter_tick_33_strips)->Unit(benchmark::kMicrosecond);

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
