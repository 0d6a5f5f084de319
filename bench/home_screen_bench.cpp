#include <benchmark/benchmark.h>

#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"
#include "support/home_tiles_sample.hpp"

namespace fortivo::bench {
namespace {

// Home online after a first workout, reminders declined (the hour chooser would freeze the
// tiles), with the daily pictures loaded.
void open_home(ScreenApp& app) {
    app.step(5);
    global(app.engine()).NumeroAllenamenti = 1;
    global(app.engine()).GlobalStatoNotifiche = 0;
    app.engine().gotoScreen(Screen::MAIN_HOME);
    for (int i = 0; i < 10; ++i) {  // codes, then pictures
        app.step(2);
        answer_daily_tiles(app.http());
    }
    app.step(10);
}

// A frame of home scrolled to the daily tiles (the video at the top, the presenter further
// down), drawn off-screen.
void BM_HomeScrolled(benchmark::State& state) {
    ScreenApp app("en");
    open_home(app);
    int loaded = 0;
    for (auto* t : app.engine().all<DailyTile>()) loaded += t->immagine().empty() ? 0 : 1;
    if (loaded == 0) state.SkipWithError("no daily picture loaded");
    app.engine().view().y = state.range(0);
    for (auto _ : state) app.step(1);
}
BENCHMARK(BM_HomeScrolled)->Arg(700)->Arg(2300)->Arg(3700)->Unit(benchmark::kMillisecond);

// The frame of a home visit that grows the screen: both builds and the first draw.
void BM_HomeGrowingVisit(benchmark::State& state) {
    ScreenApp app("en");
    open_home(app);
    for (auto _ : state) {
        state.PauseTiming();
        Engine& e = app.engine();
        e.setScreenSize(Screen::MAIN_HOME, e.screenSize(Screen::MAIN_HOME).w, 1024);
        e.gotoScreen(Screen::MAIN_HOME);
        state.ResumeTiming();
        app.step(1);
    }
}
BENCHMARK(BM_HomeGrowingVisit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo::bench
