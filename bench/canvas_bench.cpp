#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/sdl_canvas.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;

// Pictures of the bench, written into a temporary asset folder.
struct BenchAssets {
    fs::path dir;
    BenchAssets() {
        dir = fs::temp_directory_path() / ("fortivo_canvas_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir / "pictures");
        write("bench_disc.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
              R"(<circle cx="24" cy="24" r="22" fill="#0b9bd4"/>)"
              R"(<path d="M16 24 l6 6 l12 -12" stroke="#fff" stroke-width="4" fill="none"/></svg>)");
        write("bench_icon.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">)"
              R"(<path d="M8 4 l8 8 l-8 8" stroke="#999" stroke-width="3" fill="none"/></svg>)");
        write("pictures.ini", "[bench_disc]\norigin = center\n[bench_icon]\norigin = center\n");
    }
    ~BenchAssets() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / "pictures" / name) << text;
    }
};

// One frame of a list screen: a header, ten rows with title, subtitle, badge, progress,
// icon and chevron, a translucent selection.
void listFrame(SdlCanvas& c) {
    constexpr double kW = 576, kRowH = 92, kTop = 79;
    c.beginFrame(Color{240, 240, 240}, kW, 1024);
    TextStyle title;
    title.font = "FontLista";
    title.valign = VAlign::Bottom;
    TextStyle sub;
    sub.font = "OpenSans18";
    sub.color = Color{120, 120, 120};
    for (int i = 0; i < 10; ++i) {
        const double y = kTop + i * kRowH;
        c.rect(0, y, kW, y + kRowH - 1, kWhite);
        c.rect(0, y + kRowH - 1, kW, y + kRowH, Color{220, 220, 220});
        c.rect(480, y + 26, 520, y + 66, Color{11, 155, 212});
        c.rect(90, y + 70, 390, y + 78, Color{230, 230, 230});
        c.rect(90, y + 70, 90 + 30.0 * i, y + 78, Color{11, 155, 212}, i % 2 ? 0.6 : 1.0);
        c.text(90, y + 44, "Giorno " + std::to_string(i + 1) + " – Allenamento", title);
        c.text(90, y + 46, "Durata 25 minuti · più intenso", sub);
        if (i < 5) c.picture("bench_disc", 0, 45, y + kRowH / 2);
        else c.picture("bench_icon", 0, 545, y + kRowH / 2);
    }
    c.endFrame();
}

void BM_ListScreenFrame(benchmark::State& state) {
    BenchAssets assets;
    SdlCanvas canvas(assets.dir, nullptr);
    listFrame(canvas);  // warm-up: texts and pictures enter the caches
    for (auto _ : state) listFrame(canvas);
    state.counters["texts_rendered"] = static_cast<double>(canvas.renderedTextCount());
}
BENCHMARK(BM_ListScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fortivo
