#include <benchmark/benchmark.h>

#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// A widget-like object: an alarm re-armed every few frames and a small step.
class Ticker : public Object {
public:
    void create() override { setAlarm(0, 1 + static_cast<int>(handle() % 5)); }
    void alarm(int) override {
        ++fired;
        setAlarm(0, 5);
    }
    void step() override { x += 0.5; }
    long fired = 0;
};

// range(1): drawing on (every object visible, its draw called in depth order).
void BM_EngineFramePerObject(benchmark::State& state) {
    bench::BenchApp app;
    const int n = static_cast<int>(state.range(0));
    app.engine().setDrawing(state.range(1) != 0);
    for (int i = 0; i < n; ++i) app.engine().create<Ticker>(0, 0);
    for (auto _ : state) app.engine().frame();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFramePerObject)->Args({500, 0})->Args({500, 1})->ArgNames({"objects", "drawing"});

}  // namespace
}  // namespace fortivo
