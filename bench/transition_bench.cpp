#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sdl/sdl_canvas.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// A list screen under the transitions: header band and ten rows with text.
struct BenchList : Object {
    void drawOverlay(Canvas& c) override {
        c.rect(0, 0, 576, 79, Color{40, 40, 40});
        c.rect(0, 79, 450, 150, Color{11, 155, 212});
        TextStyle t;
        for (int i = 0; i < 10; ++i) {
            const double top = 160 + i * 85;
            c.rect(20, top, 430, top + 75, Color{225, 225, 225});
            c.text(40, top + 25, "Giorno " + std::to_string(i + 1), t);
        }
    }
};

// The engine with the globals and the off-screen SDL canvas, on two list screens.
std::vector<ScreenDef> list_screens() {
    std::vector<ScreenDef> out;
    for (int n : {0, 1}) {
        ScreenDef d;
        d.number = n;
        d.name = "BENCH" + std::to_string(n);
        d.build = [](Engine& e) { e.create<BenchList>(0, 0); };
        out.push_back(d);
    }
    return out;
}

struct TransitionBench {
    bench::BenchApp app{std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr), list_screens()};
    Engine* engine = &app.engine();
    TransitionBench() { engine->frame(); }
    int other() const { return engine->currentScreen() == 0 ? 1 : 0; }
};

// The frame on which a full-screen ripple changes screen while a sheet opening stands at its
// sixth frame (full tint and sheet alpha, insets 5 and 9): the heaviest transition frame.
void BM_FullRippleAndSheetFrame(benchmark::State& state) {
    TransitionBench b;
    Engine& e = *b.engine;
    for (auto _ : state) {
        state.PauseTiming();
        auto* ripple = e.create<ANIMA_RIPPLE_START>(300, 500);
        ripple->Stanza = b.other();
        ripple->ColoreCerchio = Color{230, 120, 30};
        for (int f = 1; f < 10; ++f) {
            if (f == 5) e.create<ANIMA_OVERLAY>(0, 0)->Stanza = b.other();
            e.frame();
        }
        state.ResumeTiming();
        e.frame();
        state.PauseTiming();
        for (int f = 0; f < 20; ++f) e.frame();  // both end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullRippleAndSheetFrame)->Unit(benchmark::kMillisecond);

// Every frame of a ripple and a sheet opening started together, on average.
void BM_RippleAndSheetLife(benchmark::State& state) {
    TransitionBench b;
    Engine& e = *b.engine;
    Handle ripple = 0;
    for (auto _ : state) {
        if (!e.find(ripple)) {
            auto* r = e.create<ANIMA_RIPPLE_START>(300, 500);
            r->Stanza = b.other();
            ripple = r->handle();
            e.create<ANIMA_OVERLAY>(0, 0)->Stanza = b.other();
        }
        e.frame();
    }
}
BENCHMARK(BM_RippleAndSheetLife)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
