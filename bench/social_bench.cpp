#include <benchmark/benchmark.h>

#include "consent/PRIVACY.hpp"
#include "shell/globals.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of the social screen logged in: the share row, the four links and the daily
// video, on a screen grown past one display.
void BM_SocialScreenFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app("en", profile);
    app.step(20);
    global(app.engine()).Auth = 1;
    app.engine().gotoScreen(Screen::MAIN_SOCIAL);
    app.step(5);  // built, grown and rebuilt; texts and pictures enter the caches
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_SocialScreenFrame, ->Unit(benchmark::kMillisecond));

// One frame of the long privacy page scrolled into its middle: the page's text under the
// title band, over the bar of three buttons. Refused unless the page stands grown past one
// display with its scroller and its text, which the cold frame renders through the canvas.
void BM_PrivacyPageScrolledFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    Engine& e = app.engine();
    app.step(20);
    e.gotoScreen(Screen::PRIVACY_B);
    app.step(5);
    const Size s = e.screenSize(e.currentScreen());
    const auto pages = e.all<PRIVACY_B>();
    if (e.currentScreen() != number_of(Screen::PRIVACY_B) || pages.size() != 1 ||
        pages.front()->testo().empty() || s.h <= 1024 || e.all<SCROLL_MAIN>().size() != 1) {
        state.SkipWithError(("not on the grown privacy page but on " + e.current().name).c_str());
        return;
    }
    e.view().y = (s.h - 1024) / 2;
    app.step(2);
    app.canvas().dropCaches();
    const std::size_t texts = app.canvas().renderedTextCount();
    e.frame();
    if (app.canvas().renderedTextCount() < texts + 5) {  // page, title, three labels
        state.SkipWithError("the page's texts were not drawn");
        return;
    }
    for (auto _ : state) e.frame();
}
BENCHMARK_PROFILES(BM_PrivacyPageScrolledFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
