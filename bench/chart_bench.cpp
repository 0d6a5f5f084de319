#include <benchmark/benchmark.h>

#include "platform/protected_store.hpp"
#include "shell/globals.hpp"
#include "shell/utilities.hpp"
#include "support/bench_app.hpp"
#include "tracking/MAIN_TRACK_CALORIE.hpp"
#include "tracking/MAIN_TRACK_PESO.hpp"
#include "tracking/grafici.hpp"

namespace fortivo {
namespace {

// The weight chart screen over 400 days of daily entries in each history, both charts in
// the six-month range (the longest searches), started and settled.
struct ChartScreen {
    bench::ScreenApp app;
    explicit ChartScreen(const bench::Profile& profile) : app(profile) {
        app.step(60);
        Engine& e = app.engine();
        const DateTime oggi = e.services().clock->now();
        StoreMap kg, lb, kcal;
        for (int n = 0; n < 400; ++n) {
            const std::string key = chiave_indietro(oggi, n);
            const double v = 70 + (n % 37) * 0.25;
            kg[key] = numero_testo(v);
            lb[key] = std::round(v * 2.2046);
            kcal[key] = 100.0 + (n * 13) % 250;
        }
        const ProtectedStore s(app.dataDir());
        s.save(global(e).NomeFileTrackPesoInKg, kg);
        s.save(global(e).NomeFileTrackPesoInLb, lb);
        s.save(global(e).NomeFileTrackCalorie, kcal);
        global(e).RangeTempoPeso = "6Mesi";
        global(e).RangeTempoCalorie = "6Mesi";
        e.gotoScreen(Screen::MAIN_TRACK_PESO);
        app.step(40);
    }
};

// A frame of the settled screen: both plates, the chrome and every label.
void BM_WeightChartSixMonthsFrame(benchmark::State& state, const bench::Profile& profile) {
    ChartScreen s(profile);
    Engine& e = s.app.engine();
    for (auto _ : state) e.frame();
}
BENCHMARK_PROFILES(BM_WeightChartSixMonthsFrame, ->Unit(benchmark::kMillisecond));

// The frame of a rebuild in which a chart's point-set step runs: it loads its history whole,
// builds the six-month points and releases the history. Arg 0: the weight chart, 1: the panel.
template <class Chart>
bool point_set_next(Engine& e) {
    for (const Chart* c : e.all<Chart>())
        if (c->alarmCount(1) == 1) return true;
    return false;
}

void BM_ChartPointSetFrame(benchmark::State& state, const bench::Profile& profile) {
    ChartScreen s(profile);
    Engine& e = s.app.engine();
    const bool panel = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        e.rebuildScreen();
        for (int i = 0; i < 20; ++i) {
            e.frame();
            if (panel ? point_set_next<MAIN_TRACK_CALORIE>(e) : point_set_next<MAIN_TRACK_PESO>(e))
                break;
        }
        state.ResumeTiming();
        e.frame();
    }
}
BENCHMARK_PROFILES(BM_ChartPointSetFrame, ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
