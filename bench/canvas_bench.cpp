#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/surface_paint.hpp"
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
    const std::size_t pictures = app.canvas().rasterisedPictureCount();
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
    state.counters["rasters_per_frame"] = benchmark::Counter(
        static_cast<double>(app.canvas().rasterisedPictureCount() - pictures),
        benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ScreenFrame, exit_warm, "USCITA", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, exit_cold, "USCITA", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, generic_warm, "MAIN_SINISTRA_GENERICO", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenFrame, generic_cold, "MAIN_SINISTRA_GENERICO", true)
    ->Unit(benchmark::kMillisecond);

// The surface loops per pixel over a 576 x 1024 frame: 0 opaque fill, 1 blended fill, 2 plain
// copy, 3 copy at alpha 0.6, 4 tinted copy, 5 stretched copy; the copied picture is a text-like
// block of mixed coverage.
void BM_PaintPerPixel(benchmark::State& state) {
    constexpr int kW = 576, kH = 1024;
    std::vector<std::uint32_t> frame(kW * kH, 0xffe5e5e5u), picture(kW * kH);
    for (int i = 0; i < kW * kH; ++i)
        picture[i] = (static_cast<std::uint32_t>((i * 37) % 7 == 0 ? 0 : (i * 13) & 255) << 24) | 0x404040u;
    const paint::Pixels dst{frame.data(), kW, kW, kH};
    const paint::Source half{picture.data(), kW, kW / 2, kH / 2, false};
    const paint::Source src{picture.data(), kW, kW, kH, false};
    const paint::PixelRect all{0, 0, kW, kH};
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0: paint::fill(dst, all, 255, 255, 255, 255); break;
            case 1: paint::fill(dst, all, 20, 20, 20, 153); break;
            case 2: paint::blit(dst, all, src, 255, 255, 255, 255); break;
            case 3: paint::blit(dst, all, src, 255, 255, 255, 153); break;
            case 4: paint::blit(dst, all, src, 11, 155, 212, 255); break;
            default: paint::blit(dst, all, half, 255, 255, 255, 255); break;
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_pixel"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kW * kH,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintPerPixel)->DenseRange(0, 5)->ArgName("op")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fortivo
