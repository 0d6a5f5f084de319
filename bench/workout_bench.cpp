#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/globals.hpp"
#include "platform/protected_store.hpp"
#include "player/countdowns.hpp"
#include "player/fase.hpp"
#include "shell/screen_ids.hpp"
#include "support/bench_app.hpp"
#include "tracking/grafici.hpp"

namespace fortivo {
namespace {

// The first day of the shipped P5: 1 is a timed E2 (30 s), 5 the split E7 (20 s a side).
constexpr int kTimedEntry = 1, kSplitEntry = 5, kEntries = 8;

// The app off-screen on entry `n` of P5's first day, as its get-ready screen
// hands on to `screen`, settled for `frames` frames.
struct WorkoutScreen {
    bench::ScreenApp app;
    WorkoutScreen(const bench::Profile& profile, Screen screen, int n, int frames) : app(profile) {
        app.step(60);
        enter(screen, n, frames);
    }
    void enter(Screen screen, int n, int frames) {
        Globals& g = app_global(app.engine());
        g.GlobalProgrammaCorrente = "P5";
        g.GlobalGiornoCorrente = 1;
        g.GlobalNumeroEsercizio = n;
        g.GlobalCicloCorrente = 1;
        g.GlobalTotaleEsercizi = kEntries;
        g.GlobalTitoloProgramma = "Total body veloce";
        g.GlobaMusicaCorrente = "MUSICA_ENERGIA";
        g.GlobalDebug = 0;
        g.StanzaPrecedente = number_of(Screen::MAIN_GIORNO_SINGOLO);
        app.engine().gotoScreen(screen);
        app.step(frames);
    }
    TIMER_ESECUZIONE* countdown() {
        auto v = app.engine().all<TIMER_ESECUZIONE>();
        return v.empty() ? nullptr : v.front();
    }
    // Steps until the screen changes and returns the heaviest frame before the change, in
    // seconds (the changing frame builds the next screen and is not counted).
    double heaviestFrameUntilChange() {
        Engine& e = app.engine();
        const auto run = e.screenRun();
        double worst = 0;
        for (int i = 0; i < 400; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            e.frame();
            const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
            if (e.screenRun() != run) break;
            worst = std::max(worst, d.count());
        }
        return worst;
    }
};

// A frame of a timed execution in its middle: the animation at 1.5, the countdown's ring and
// digits, Skip, the easier-variant picture over its backdrop, the command bar with its plates,
// shadows and icons, the title, the number and the name.
void BM_ExecutionFrame(benchmark::State& state, const bench::Profile& profile) {
    WorkoutScreen w(profile, Screen::ESECUZIONE, kTimedEntry, 120);
    Engine& e = w.app.engine();
    for (auto _ : state) {
        // Held between 20 and 27 seconds left, where the easier-variant picture shows.
        if (TIMER_ESECUZIONE* t = w.countdown(); t && t->timer < 600) t->timer = 800;
        e.frame();
    }
}
BENCHMARK_PROFILES(BM_ExecutionFrame, ->Unit(benchmark::kMillisecond));

// The heaviest frame of a played entry's end. Arg 0: Skip on a timed execution, then the
// frames of its leaving ripple; arg 1: the right side of a split exercise running out, then
// its switch-side curtain fading in and counting 3, 2, 1 over the screen, the "go" and the
// ripple to the left side.
void BM_ExecutionEndHeaviestFrame(benchmark::State& state, const bench::Profile& profile) {
    const bool curtain = state.range(0) == 1;
    const Screen screen = curtain ? Screen::ESECUZIONE_DX : Screen::ESECUZIONE;
    const int n = curtain ? kSplitEntry : kTimedEntry;
    WorkoutScreen w(profile, screen, n, 120);
    for (auto _ : state) {
        if (curtain) {
            if (TIMER_ESECUZIONE* t = w.countdown()) t->timer = 1;
        } else if (FaseAllenamento* f = fase_corrente(w.app.engine())) {
            f->salta();
        }
        state.SetIterationTime(w.heaviestFrameUntilChange());
        w.enter(screen, n, 120);
    }
}
BENCHMARK_PROFILES(BM_ExecutionEndHeaviestFrame, ->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond));

// The frame on which the finish is built: the main settings file read and written with the
// totals and the programme's progress, and a calorie history of a year loaded, changed and
// saved whole through the protected store.
void BM_FinishCreationFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(60);
    Engine& e = app.engine();
    const DateTime oggi = e.services().clock->now();
    StoreMap kcal;
    for (int n = 1; n <= 365; ++n) kcal[chiave_indietro(oggi, n)] = 100.0 + (n * 13) % 250;
    ProtectedStore(app.dataDir()).save(app_global(e).NomeFileTrackCalorie, kcal);
    for (auto _ : state) {
        state.PauseTiming();
        Globals& g = app_global(e);
        g.GlobalProgrammaCorrente = "P5";
        g.GlobalGiornoCorrente = 1;
        g.GlobalElementoCorrente = 1;
        e.gotoScreen(Screen::FINALE);
        state.ResumeTiming();
        e.frame();
        state.PauseTiming();
        e.gotoScreen(Screen::MAIN_GIORNO_SINGOLO);
        app.step(2);
        state.ResumeTiming();
    }
}
BENCHMARK_PROFILES(BM_FinishCreationFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
