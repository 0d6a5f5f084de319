/*
 * Measures a frame of an open numeric keypad drawn over a plain form, with the same setup for each
 * keypad type so that their figures compare. A macro makes one named benchmark per type, and each
 * runs a shared template that adds a screen to a fresh app, enters it, checks that the keypad is
 * there and then times frames alone.
 */
#include <benchmark/benchmark.h>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "shell/globals.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// A form under the keypad: header band and eight rows with text.
struct BenchForm : Object {
    void draw(Canvas& c) override {
        const ShellGlobals& g = global(*this);
        c.rect(0, 150, g.AreaSinistra, 1024, Color{238, 238, 238});
        TextStyle t;
        t.halign = HAlign::Center;
        for (int i = 0; i < 8; ++i) {
            // Rows are 70 high at a pitch of 80, leaving gaps of 10; the last one (i = 7) spans
            // 890 to 960, inside the background that ends at 1024.
            const double top = 330 + i * 80;
            c.rect(25, top, g.AreaSinistra - 25, top + 70, Color{178, 223, 219});
            c.text(g.AreaSinistra / 2, top + 25, "WEIGHT: " + std::to_string(70 + i) + ".50 kg", t);
        }
    }
    // The lower band ends at y = 150, exactly where the background painted by draw begins.
    void drawOverlay(Canvas& c) override {
        const ShellGlobals& g = global(*this);
        c.rect(0, 0, g.Larghezza, 79, Color{170, 71, 187});
        c.rect(0, 79, g.AreaSinistra, 150, Color{170, 71, 187});
    }
};

// Adds the screen to this engine and returns the number to enter it by. The keypad type is fixed
// by K, so the build callback needs no captures and can run after this function has returned.
template <class K>
int add_keypad_screen(Engine& engine) {
    ScreenDef d;
    d.name = "BENCH_KEYPAD";
    d.width = engine.canvasSize().w;
    d.build = [](Engine& e) {
        e.create<BenchForm>(0, 0);
        auto* k = e.create<K>(0, 0);
        // The fields are filled in right after creation, within the build, so they are set before
        // the screen's first frame is drawn.
        k->CosaModifico = "PesoInKg";
        k->Testo = "Weight (Kg):";
        k->Numero = "72.5";
    };
    engine.addScreen(d);
    return engine.screenNumber("BENCH_KEYPAD");
}

// One frame of a form with an open keypad: veil, twelve keys, OK, RESET, close box, units box.
template <class K>
void open_keypad_frame(benchmark::State& state, const bench::Profile& profile) {
    bench::ScreenApp app(profile);
    Engine& e = app.engine();
    app.step(20);
    e.gotoScreen(add_keypad_screen<K>(e));
    app.step(2);  // texts and pictures enter the caches
    // If the keypad is missing or doubled the timing would mean nothing, so the run is marked as
    // an error.
    if (e.all<K>().size() != 1) state.SkipWithError(("no keypad on " + e.current().name).c_str());
    for (auto _ : state) e.frame();
}
// K is pasted into the function's name, so it must be a single plain identifier, not a qualified
// name. The wrapper gives each instantiation its own name in the results.
#define KEYPAD_BENCHMARK(K)                                                          \
    void BM_OpenKeypadFrame_##K(benchmark::State& state, const bench::Profile& p) { \
        open_keypad_frame<K>(state, p);                                              \
    }                                                                                \
    BENCHMARK_PROFILES(BM_OpenKeypadFrame_##K, ->Unit(benchmark::kMillisecond))
KEYPAD_BENCHMARK(DIETA_TASTIERINO_NUMERICO);
KEYPAD_BENCHMARK(DIETA_TASTIERINO_NUMERICO_ANGLO_BIG);
KEYPAD_BENCHMARK(DIETA_TASTIERINO_NUMERICO_FT_IN);

}  // namespace
}  // namespace fortivo
