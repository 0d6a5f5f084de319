#include <benchmark/benchmark.h>

#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"
#include "support/home_tiles_sample.hpp"

namespace fortivo::bench {
namespace {

// Home online after a first workout, reminders declined (the hour chooser would freeze the
// tiles) and the rating already asked (its prompt would leave home), stepped until every
// daily tile has its picture: the pictures are decoded beside the frame thread, so they
// arrive some frames after their downloads. False when they did not within the bound.
bool open_home(ScreenApp& app) {
    app.step(5);
    global(app.engine()).NumeroAllenamenti = 1;
    global(app.engine()).GlobalStatoNotifiche = 0;
    global(app.engine()).ChiediVoto = 1;
    app.engine().gotoScreen(Screen::MAIN_HOME);
    auto loaded = [&] {
        const auto tiles = app.engine().all<DailyTile>();
        if (tiles.empty() || app.engine().currentScreen() != static_cast<int>(Screen::MAIN_HOME)) return false;
        for (auto* t : tiles)
            if (t->immagine().empty()) return false;
        return true;
    };
    for (int i = 0; i < 300 && !loaded(); ++i) {  // codes, then pictures
        app.step(1);
        answer_daily_tiles(app.http());
    }
    app.step(10);
    return loaded();
}

// A frame of home scrolled to the daily tiles (the video at the top, the presenter further
// down), drawn off-screen.
void BM_HomeScrolled(benchmark::State& state, const Profile& profile) {
    ScreenApp app("en", profile);
    if (!open_home(app)) state.SkipWithError("the daily pictures did not load");
    app.engine().view().y = state.range(0);
    for (auto _ : state) app.step(1);
}
BENCHMARK_PROFILES(BM_HomeScrolled, ->Arg(700)->Arg(2300)->Arg(3700)->Unit(benchmark::kMillisecond));

// Home's entering frame as on a first visit: both builds (the first grows the screen) and
// the first draw, from cold canvas caches (no raster, text layout, glyph or asset picture
// kept), home's pictures already downloaded.
void BM_HomeGrowingVisit(benchmark::State& state, const Profile& profile) {
    ScreenApp app("en", profile);
    Engine& e = app.engine();
    const Size first = e.screenSize(Screen::MAIN_HOME);
    if (!open_home(app)) state.SkipWithError("the daily pictures did not load");
    if (e.screenSize(Screen::MAIN_HOME).h <= first.h) state.SkipWithError("home did not grow");
    for (auto _ : state) {
        state.PauseTiming();
        e.setScreenSize(Screen::MAIN_HOME, first.w, first.h);
        e.gotoScreen(Screen::MAIN_HOME);
        app.canvas().dropCaches();
        app.canvas().dropFontsAndPictures();
        state.ResumeTiming();
        app.step(1);
    }
}
BENCHMARK_PROFILES(BM_HomeGrowingVisit, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo::bench
