#include <benchmark/benchmark.h>

#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of a real screen of the app, scrolled down, off-screen at 576 x 1024. Cold: no
// text or picture raster is cached, as on the frame that enters the screen.
void BM_ScreenFrame(benchmark::State& state, const char* screen, bool cold) {
    bench::ScreenApp app;
    app.engine().gotoScreen(screen);
    app.step(45);
    app.drag(200, 800, 300, 12, 40);
    const std::size_t texts = app.canvas().renderedTextCount();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            app.canvas().dropCaches();
            state.ResumeTiming();
        }
        app.engine().frame();
    }
    state.counters["texts_per_frame"] = benchmark::Counter(
        static_cast<double>(app.canvas().renderedTextCount() - texts), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, exit_warm, "USCITA", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, exit_cold, "USCITA", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, generic_warm, "MAIN_SINISTRA_GENERICO", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, generic_cold, "MAIN_SINISTRA_GENERICO", true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
