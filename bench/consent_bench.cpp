#include <benchmark/benchmark.h>

#include "consent/dialogs/consent_dialogs.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// One frame of the terms dialog with its link rows, in the dialog host of the whole app.
void BM_TermsDialogFrame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    ShellGlobals& g = global(app.engine());
    g.StanzaPrecedente = number_of(Screen::GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE);
    g.OGGETTO_MAGICO = number_of(Dialog::GDPR_ACCETTA_TERMINI_PRIVACY_CHIEDI);
    app.engine().gotoScreen(Screen::MAGICA);
    app.step(5);  // set up; texts and pictures enter the caches
    for (auto _ : state) app.engine().frame();
}
BENCHMARK_PROFILES(BM_TermsDialogFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
