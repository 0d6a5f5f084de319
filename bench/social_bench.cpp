#include <benchmark/benchmark.h>

#include "shell/globals.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of the social screen logged in on a phone: the share row, the four links and the
// daily video, on a screen grown past one display.
void BM_SocialScreenFrame(benchmark::State& state) {
    bench::ScreenApp app("en", SystemProfile::Android, {1080, 2340});
    app.step(20);
    global(app.engine()).Auth = 1;
    app.engine().gotoScreen(Screen::MAIN_SOCIAL);
    app.step(5);  // built, grown and rebuilt; texts and pictures enter the caches
    for (auto _ : state) app.engine().frame();
}
BENCHMARK(BM_SocialScreenFrame)->Unit(benchmark::kMillisecond);

// One frame of the long privacy page scrolled into its middle.
void BM_PrivacyPageScrolledFrame(benchmark::State& state) {
    bench::ScreenApp app;
    app.step(20);
    app.engine().gotoScreen(Screen::PRIVACY_B);
    app.step(5);
    const Size s = app.engine().screenSize(app.engine().currentScreen());
    app.engine().view().y = (s.h - 1024) / 2;
    app.step(2);
    for (auto _ : state) app.engine().frame();
}
BENCHMARK(BM_PrivacyPageScrolledFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
