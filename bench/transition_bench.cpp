#include <benchmark/benchmark.h>

#include "shell/globals.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// A list screen under the transitions: header band and ten rows with text.
struct BenchList : Object {
    void drawOverlay(Canvas& c) override {
        const ShellGlobals& g = global(*this);
        c.rect(0, 0, g.Larghezza, 79, Color{40, 40, 40});
        c.rect(0, 79, g.AreaSinistra, 150, Color{11, 155, 212});
        TextStyle t;
        for (int i = 0; i < 10; ++i) {
            const double top = 160 + i * 85;
            c.rect(20, top, g.AreaSinistra - 20, top + 75, Color{225, 225, 225});
            c.text(40, top + 25, "Giorno " + std::to_string(i + 1), t);
        }
    }
};

// The whole app off-screen with two list screens of its own added, on the first of them.
struct TransitionBench {
    bench::ScreenApp app;
    Engine* engine = &app.engine();
    int screens[2] = {};
    explicit TransitionBench(const bench::Profile& profile) : app(profile) {
        app.step(20);
        for (int n : {0, 1}) {
            ScreenDef d;
            d.name = "BENCH" + std::to_string(n);
            d.width = engine->canvasSize().w;
            d.build = [](Engine& e) { e.create<BenchList>(0, 0); };
            engine->addScreen(d);
            screens[n] = engine->screenNumber(d.name);
        }
        engine->gotoScreen(screens[0]);
        app.step(2);
    }
    int other() const { return engine->currentScreen() == screens[0] ? screens[1] : screens[0]; }
};

// The frame on which a full-screen ripple changes screen while a sheet opening stands at its
// sixth frame (full tint and sheet alpha, insets 5 and 9): the heaviest transition frame.
void BM_FullRippleAndSheetFrame(benchmark::State& state, const bench::Profile& profile) {
    TransitionBench b(profile);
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
BENCHMARK_PROFILES(BM_FullRippleAndSheetFrame, ->Unit(benchmark::kMillisecond));

// Every frame of a ripple and a sheet opening started together, on average.
void BM_RippleAndSheetLife(benchmark::State& state, const bench::Profile& profile) {
    TransitionBench b(profile);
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
BENCHMARK_PROFILES(BM_RippleAndSheetLife, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
