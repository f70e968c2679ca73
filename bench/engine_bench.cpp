// Protocol engine costs: a full read of the table against a mixer that answers
// at once, one step carrying a fader write, and an idle step.
#include <benchmark/benchmark.h>

#include "tests/unit/engine_rig.h"

namespace {

void full_read(benchmark::State& state) {
    int steps = 0;
    for (auto _ : state) {
        vk_test::engine_rig rig;
        rig.engine.param_request_all();
        steps = 0;
        while (!rig.engine.table_loaded() || rig.table.read_set().pending()) {
            rig.step();
            vk_test::answer_reads(rig);
            ++steps;
        }
    }
    state.counters["steps"] = steps;
}
BENCHMARK(full_read)->Unit(benchmark::kMillisecond);

void fader_write_step(benchmark::State& state) {
    vk_test::engine_rig rig;
    const uint16_t fader =
        static_cast<uint16_t>(vk::param_id_of(vk::kind_input, 0, vk::input_fn::fader));
    uint16_t value = 0;
    for (auto _ : state) {
        rig.table.param_set(fader, ++value);
        rig.step();
        rig.port->sent.clear();
    }
}
BENCHMARK(fader_write_step);

void idle_step(benchmark::State& state) {
    vk_test::engine_rig rig;
    for (auto _ : state)
        rig.step();
}
BENCHMARK(idle_step);

} // namespace

BENCHMARK_MAIN();
