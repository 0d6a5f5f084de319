#include <benchmark/benchmark.h>

#include <string>

#include "body/ANIMA_GIORNO_DIETA.hpp"
#include "body/body_globals.hpp"
#include "body/dati_metab.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// The app started and settled, with complete body data and a goal.
struct DietApp {
    bench::ScreenApp app;
    explicit DietApp(const bench::Profile& profile) : app(profile) {
        app.step(60);
        CambioDatiMetab c;
        c.Genere = "Donna";
        c.LivelloEsercizi = "Esercizio_Leggero";
        c.PesoInKg = 64;
        c.PesoInLb = 141;
        c.AltezzaInCm = 168;
        c.EtaInAnni = 34;
        c.TipoDieta = "NormoCalorica";
        c.CalorieTarget = 2150;
        cambia_dati_metab(app.engine(), c);
    }
};

// A frame of the day with the most foods (Sunday), settled at its top.
void BM_DietDayFrame(benchmark::State& state, const bench::Profile& profile) {
    DietApp d(profile);
    Engine& e = d.app.engine();
    const std::string domenica = "7";
    global<BodyGlobals>(e).GlobalGiornoDieta = domenica;
    global(e).GlobalProgrammaCorrente = global(e).GlobalDietaCorrente;
    e.gotoScreen(Screen::DIETA_PERSONALIZZATA_GIORNO);
    d.app.step(30);
    if (e.currentScreen() != number_of(Screen::DIETA_PERSONALIZZATA_GIORNO)) state.SkipWithError("not on the day");
    for (auto _ : state) e.frame();
}
BENCHMARK_PROFILES(BM_DietDayFrame, ->Unit(benchmark::kMillisecond));

// A frame of the week settled at its top: picture band, summary, action and day rows.
void BM_DietWeekFrame(benchmark::State& state, const bench::Profile& profile) {
    DietApp d(profile);
    Engine& e = d.app.engine();
    e.gotoScreen(Screen::DIETA_INGRESSO);
    d.app.step(30);
    if (e.currentScreen() != number_of(Screen::DIETA_PERSONALIZZATA_SETTIMANA)) state.SkipWithError("not on the week");
    for (auto _ : state) e.frame();
}
BENCHMARK_PROFILES(BM_DietWeekFrame, ->Unit(benchmark::kMillisecond));

// The third frame of the day-row transition over the week: both bands, their caption and
// the week under them.
void BM_DietDayTransitionFrame(benchmark::State& state, const bench::Profile& profile) {
    DietApp d(profile);
    Engine& e = d.app.engine();
    e.gotoScreen(Screen::DIETA_INGRESSO);
    d.app.step(30);
    if (e.currentScreen() != number_of(Screen::DIETA_PERSONALIZZATA_SETTIMANA)) state.SkipWithError("not on the week");
    for (auto _ : state) {
        state.PauseTiming();
        for (auto* a : e.all<ANIMA_GIORNO_DIETA>()) a->destroy();
        auto* a = e.create<ANIMA_GIORNO_DIETA>(25, 850);
        a->Stanza = number_of(Screen::DIETA_PERSONALIZZATA_GIORNO);
        a->SottoTesto = "Domenica";
        e.frame();
        e.frame();
        state.ResumeTiming();
        e.frame();
    }
}
BENCHMARK_PROFILES(BM_DietDayTransitionFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo
