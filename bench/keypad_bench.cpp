#include <benchmark/benchmark.h>

#include <memory>

#include "body/DIETA_TASTIERINO_NUMERICO.hpp"
#include "body/DIETA_TASTIERINO_NUMERICO_FT_IN.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "support/bench_app.hpp"

namespace fortivo {
namespace {

// A form under the keypad: header band and eight rows with text.
struct BenchForm : Object {
    void draw(Canvas& c) override {
        c.rect(0, 150, 450, 1024, Color{238, 238, 238});
        TextStyle t;
        t.halign = HAlign::Center;
        for (int i = 0; i < 8; ++i) {
            const double top = 330 + i * 80;
            c.rect(25, top, 425, top + 70, Color{178, 223, 219});
            c.text(225, top + 25, "WEIGHT: " + std::to_string(70 + i) + ".50 kg", t);
        }
    }
    void drawOverlay(Canvas& c) override {
        c.rect(0, 0, 576, 79, Color{170, 71, 187});
        c.rect(0, 79, 450, 150, Color{170, 71, 187});
    }
};

template <class K>
std::vector<ScreenDef> keypad_screen() {
    ScreenDef d;
    d.number = 0;
    d.name = "BENCH_KEYPAD";
    d.build = [](Engine& e) {
        e.create<BenchForm>(0, 0);
        auto* k = e.create<K>(0, 0);
        k->CosaModifico = "PesoInKg";
        k->Testo = "Weight (Kg):";
        k->Numero = "72.5";
    };
    return {d};
}

// One frame of a form with an open keypad: veil, twelve keys, OK, RESET, close box, units box.
template <class K>
void BM_OpenKeypadFrame(benchmark::State& state) {
    bench::BenchApp app{std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr), keypad_screen<K>()};
    Engine& e = app.engine();
    e.frame();  // texts and pictures enter the caches
    for (auto _ : state) e.frame();
}
BENCHMARK(BM_OpenKeypadFrame<DIETA_TASTIERINO_NUMERICO>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKeypadFrame<DIETA_TASTIERINO_NUMERICO_ANGLO_BIG>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenKeypadFrame<DIETA_TASTIERINO_NUMERICO_FT_IN>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
