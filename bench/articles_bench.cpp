#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "home/ITEM_ARTICOLO.hpp"
#include "support/bench_app.hpp"

namespace fortivo::bench {
namespace {

std::string bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A frame of the articles screen with its three tiles and their photos, the shipped photos
// of the content server's data folder, drawn off-screen.
void BM_ArticlesFrame(benchmark::State& state, const Profile& profile) {
    ScreenApp app("en", profile);
    app.step(5);
    app.engine().gotoScreen(Screen::MAIN_ARTICOLI);
    std::string feed = "[";
    for (int i = 1; i <= 3; ++i)
        feed += std::string(i > 1 ? "," : "") + R"({"titolo":"Article )" + std::to_string(i) +
                R"( of the week","link":"https://portal.example/)" + std::to_string(i) +
                R"(","urlfoto":"https://pictures.example/)" + std::to_string(i) + R"(.jpg"})";
    feed += "]";
    for (int build = 0; build < 2; ++build) {  // the first build grows the screen
        app.step(2);
        app.http().answerMatching("articolo_app_uno_titolo.php", 200, feed);
        app.step(10);
    }
    const std::filesystem::path foto = FORTIVO_CONTENT_SERVER_DATA_DIR;
    for (int i = 1; i <= 3; ++i)
        app.http().answerMatching(std::to_string(i) + ".jpg", 200, bytes(foto / "articoli" / (std::to_string(i) + ".jpg")));
    app.step(40);
    int loaded = 0;
    for (auto* f : app.engine().all<FOTO_ARTICOLO>()) loaded += f->picture().empty() ? 0 : 1;
    if (loaded != 3) state.SkipWithError("the photos did not load");
    for (auto _ : state) app.step(1);
}
BENCHMARK_PROFILES(BM_ArticlesFrame, ->Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace fortivo::bench
