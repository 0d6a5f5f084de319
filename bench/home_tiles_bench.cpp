#include <benchmark/benchmark.h>

#include "support/bench_app.hpp"
#include "support/home_tiles_sample.hpp"

namespace fortivo::bench {
namespace {

// A frame of the column of every home tile with the three daily pictures loaded, drawn
// off-screen, at the top and scrolled to the daily tiles further down.
void BM_HomeTilesColumn(benchmark::State& state, const Profile& profile) {
    ScreenApp app("en", profile);
    app.step(5);
    app.engine().gotoScreen(add_home_tiles_screen(app.engine()));
    for (int i = 0; i < 4; ++i) {  // code, then picture
        app.step(2);
        answer_daily_tiles(app.http());
    }
    app.step(2);
    int loaded = 0;
    for (auto* t : app.engine().all<DailyTile>()) loaded += t->immagine().empty() ? 0 : 1;
    if (loaded != 3) state.SkipWithError("the daily pictures did not load");
    app.engine().view().y = state.range(0);
    for (auto _ : state) app.step(1);
}
BENCHMARK_PROFILES(BM_HomeTilesColumn, ->Arg(0)->Arg(700)->Arg(1300)->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo::bench
