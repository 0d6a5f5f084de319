#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "home/ITEM_ARTICOLO.hpp"
#include "home/MAIN_ARTICOLI.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/texts.hpp"
#include "support/budgets.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

TEST(TestoEsterno, ADisplayTextIsCutAtACharacterAtItsDocumentedLength) {
    const std::string accenti(2000, 'a');
    std::string lungo;
    for (int i = 0; i < 400; ++i) lungo += "è";  // two bytes each
    struct Case {
        std::string in;
        std::size_t size;
    };
    const Case cases[] = {{"short", 5}, {std::string(kTestoEsternoMax, 'x'), kTestoEsternoMax},
                          {accenti, kTestoEsternoMax}, {lungo, kTestoEsternoMax - 1}};
    for (const Case& c : cases) {
        const std::string out = testo_esterno(c.in);
        EXPECT_EQ(out.size(), c.size) << c.in.size();
        if (c.in.size() > kTestoEsternoMax) {
            EXPECT_TRUE(out.ends_with("\u2026"));
            EXPECT_EQ(out.substr(0, out.size() - 3), c.in.substr(0, out.size() - 3));
        }
    }
}

// Titles of 100 000 characters: cut where the feed is read and laid out once. On the real
// canvas no frame takes over 16 ms (the frames that parse the 500 KB feed, once per build, take
// the most), and once the tiles are laid out the frames keep to p99 5 ms.
TEST(LongTitles, AFeedOfHugeTitlesKeepsTheArticlesFramesWithinTheTarget) {
    test::TestApp app{test::TestOptions{.system = SystemProfile::Android, .startApp = false, .display = {1080, 2340}}};
    app.services().canvas = std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr);
    INI_GEOMETRIA(app.engine());
    global(app.engine()).GlobalLingua = "en";
    std::string titolo;
    while (titolo.size() < 100000) titolo += "Lorem ipsum dolor sit amet ";
    titolo.resize(100000);
    std::string feed = "[";
    for (int i = 1; i <= 5; ++i)
        feed += std::string(i > 1 ? "," : "") + R"({"titolo":")" + titolo + R"(","link":"https://portal.example/)" +
                std::to_string(i) + R"(.html","urlfoto":"none"})";
    feed += "]";
    std::vector<double> ms, laidOut;
    app.engine().setFrameCostObserver([&](const FrameCost& c) {
        ms.push_back(c.updateMs + c.drawMs);
        if (app.engine().count<ITEM_ARTICOLO>() > 0 && app.http().pending().empty()) laidOut.push_back(ms.back());
    });
    app.startAt(Screen::MAIN_ARTICOLI);
    for (int i = 0; i < 200; ++i) {
        app.http().answerMatching("articolo_app_uno_titolo.php", 200, feed);  // and after the rebuild
        app.step();
    }
    app.engine().setFrameCostObserver(nullptr);
    const auto tiles = app.engine().all<ITEM_ARTICOLO>();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(MAIN_ARTICOLI::NumeroArticoli));
    for (auto* t : tiles) EXPECT_EQ(t->TitoloArticolo, testo_esterno(titolo));
    std::sort(ms.begin(), ms.end());
    std::sort(laidOut.begin(), laidOut.end());
    ASSERT_GT(laidOut.size(), 100u);
    const double p99 = laidOut[laidOut.size() * 99 / 100];
    std::printf("articles frames: %zu, p50 %.2f ms, p99 %.2f ms, max %.2f ms; laid out: %zu, p99 %.2f ms\n",
                ms.size(), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), laidOut.size(), p99);
    if (test::kBudgetsChecked) {
        EXPECT_LE(p99, 5.0);
        EXPECT_LE(ms.back(), 16.0);
    }
}

}  // namespace
}  // namespace fortivo
