#include <benchmark/benchmark.h>

#include "settings/PUSH_NOTIFICATION.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of the settings screen with every developer section, scrolled into the middle.
void BM_SettingScreenFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(20);
    global(app.engine()).GlobalDebug = 1;
    app.engine().gotoScreen(Screen::SETTING);
    app.step(5);  // rows built, height fitted; texts and pictures enter the caches
    app.engine().view().y = 1500;
    app.step(2);
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_SettingScreenFrame, ->Unit(benchmark::kMillisecond));

// One frame of the reminder chooser open over home.
void BM_ReminderChooserFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(20);
    app.engine().gotoScreen(Screen::MAIN_HOME);
    app.step(3);
    app.engine().create<PUSH_NOTIFICATION>(0, 0);
    app.step(3);
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_ReminderChooserFrame, ->Unit(benchmark::kMillisecond));

// One frame of the sound tester scrolled into its middle: hundreds of buttons, few in view.
void BM_SoundTesterFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(20);
    app.engine().gotoScreen(Screen::TESTA_SUONI);
    app.step(3);
    app.engine().view().y = 4000;
    app.step(2);
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_SoundTesterFrame, ->Unit(benchmark::kMillisecond));

// One frame of the configuration viewer's full listing in its middle, which runs its tables
// in three languages at every frame.
void BM_ConfigViewerFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    app.step(20);
    app.engine().gotoScreen(Screen::DEBUG_TOTALE);
    app.step(3);
    app.engine().view().y = 1500;
    app.step(2);
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_ConfigViewerFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
