#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "home/ITEM_TESTO.hpp"
#include "home/MAIN_INFO.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Elemento {
    std::string tipo, testo;
};

// The info screen on the desktop profile (AreaSinistra 450) over a page file of the test's own.
struct Info {
    test::TempDir content;
    TestApp app{TestOptions{.startApp = false}};
    explicit Info(const std::vector<Elemento>& elementi, const std::string& titolo = "About") {
        std::ofstream f(content.path() / "INI_INFO_APP.ini");
        f << "[comuni]\nTotaleElementi=" << elementi.size() << "\n[en]\nTitoloInfo=" << titolo << "\n";
        for (std::size_t n = 0; n < elementi.size(); ++n)
            f << "Tipo_" << n + 1 << "=" << elementi[n].tipo << "\nTesto_" << n + 1 << "=" << elementi[n].testo << "\n";
        f.close();
        app.services().paths.content = content.path();
        INI_GEOMETRIA(app.engine());
        global(app.engine()).GlobalLingua = "en";
    }
    void open() {
        global(app.engine()).GlobalYview = 640;
        app.startAt(Screen::MAIN_INFO);
        app.step(3);
    }
    std::vector<Object*> elementi() {
        std::vector<Object*> v;
        for (Object* o : app.engine().live())
            if (dynamic_cast<ElementoInfo*>(o) || dynamic_cast<ITEM_PARAGRAFO*>(o)) v.push_back(o);
        return v;
    }
    double misura(const std::string& t, double wrap) {
        return app.canvas().measureText(t, TextStyle{.font = FontCorpo, .wrapWidth = wrap, .lineSep = 30}).h;
    }
};

TEST(InfoScreen, ElementsStackWithTheirTextHeightAndGapsFromY144) {
    Info t({{"TESTO", "First"}, {"TESTO", "Second"}, {"TITOLO", "A title"}});
    t.open();
    EXPECT_EQ(global(t.app.engine()).GlobalYview, 0);
    const auto e = t.elementi();
    ASSERT_EQ(e.size(), 3u);
    const double h = t.misura("First", 450 - 100);
    EXPECT_EQ(e[0]->y, 144);
    EXPECT_EQ(e[1]->y, 144 + h + 70);
    EXPECT_NE(dynamic_cast<ITEM_TITOLO*>(e[2]), nullptr);
    EXPECT_TRUE(t.app.canvas().drewText("About"));
    EXPECT_TRUE(t.app.canvas().drewText("Second"));
    EXPECT_EQ(t.app.engine().screenSize(Screen::MAIN_INFO).h, 1024);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 0);
}

TEST(InfoScreen, APointWrapsTwentyFiveNarrowerThanAText) {
    // Words enough to take one more line at the narrower width.
    std::string testo = "word";
    Info probe({});
    while (probe.misura(testo, 450 - 125) == probe.misura(testo, 450 - 100)) testo += " word";
    Info t({{"PUNTO", testo}, {"TESTO", testo}});
    t.open();
    const auto e = t.elementi();
    ASSERT_EQ(e.size(), 2u);
    auto* punto = dynamic_cast<ITEM_PUNTO*>(e[0]);
    auto* testo_ = dynamic_cast<ITEM_TESTO*>(e[1]);
    ASSERT_TRUE(punto && testo_);
    EXPECT_EQ(punto->AltezzaTesto, t.misura(testo, 450 - 125));
    EXPECT_EQ(testo_->AltezzaTesto, t.misura(testo, 450 - 100));
    EXPECT_GT(punto->AltezzaTesto, testo_->AltezzaTesto);
    const auto righe = t.app.canvas().find("text", testo);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].text.wrapWidth, 450 - 50 - 75);
    EXPECT_EQ(righe[0].x, 25 + 50);
    EXPECT_EQ(righe[1].text.wrapWidth, 450 - 50 - 50);
}

TEST(InfoScreen, NoneKeepsItsSpaceUnknownKindsTakeNoneAndAParagraphShowsItsText) {
    Info t({{"TESTO", "none"}, {"BANNER", "x"}, {"", "y"}, {"ITEM_TESTO", "z"}, {"PARAGRAFO", "Para"}, {"TESTO", "End"}});
    t.open();
    const auto e = t.elementi();
    ASSERT_EQ(e.size(), 3u);
    const double hNone = t.misura("none", 350), hPara = t.misura("Para", 350);
    EXPECT_EQ(e[1]->y, 144 + hNone + 70);
    auto* para = dynamic_cast<ITEM_PARAGRAFO*>(e[1]);
    ASSERT_NE(para, nullptr);
    EXPECT_EQ(para->TestoParagrafo, "Para");
    EXPECT_EQ(para->AltezzaPlacca, hPara + 50);
    EXPECT_EQ(e[2]->y, 144 + hNone + 70 + hPara + 70);
    EXPECT_FALSE(t.app.canvas().drewText("none"));
    EXPECT_TRUE(t.app.canvas().drewText("Para"));
    for (const char* s : {"x", "y", "z"}) EXPECT_TRUE(t.app.canvas().find("text", s).empty());
}

TEST(InfoScreen, ALongPageGrowsOnceAndScrolls) {
    std::vector<Elemento> lunga(20, {"TESTO", "A line of the page"});
    Info t(lunga);
    t.open();
    const double h = t.misura("A line of the page", 350);
    EXPECT_NEAR(t.app.engine().screenSize(Screen::MAIN_INFO).h, 144 + 20 * (h + 70) + 180, 1e-9);
    EXPECT_EQ(t.elementi().size(), 20u);
    EXPECT_EQ(t.app.engine().count<SCROLL_MAIN>(), 1);
    t.app.drag(200, 800, 200, 300, 8);
    t.app.step(20);
    EXPECT_GT(t.app.engine().view().y, 0);
    // The strip stays where it is.
    const auto strip = t.app.canvas().find("text", "About");
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(strip[0].y, 99);
    // It spans the page, which has no side menu, opaque in the grey black at 0.8 gives over the
    // page's ground: the lines scrolled under it never show through.
    const Color fondo = t.app.engine().current().background;
    const auto grigio = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.2)); };
    int bande = 0;
    for (const auto& r : t.app.canvas().find("rect"))
        if (r.y == 79 && r.y2 == 119 && r.offsetY == 0) {
            ++bande;
            EXPECT_EQ(r.x, 0);
            EXPECT_EQ(r.x2, global(t.app.engine()).Larghezza);
            EXPECT_EQ(r.alpha, 1);
            EXPECT_EQ(r.color, (Color{grigio(fondo.r), grigio(fondo.g), grigio(fondo.b)}));
        }
    EXPECT_EQ(bande, 1);
}

TEST(InfoScreen, NoFileGivesTheStripAloneAtTheCanvasHeight) {
    TestApp app{TestOptions{.startApp = false}};
    test::TempDir vuota;
    app.services().paths.content = vuota.path();
    INI_GEOMETRIA(app.engine());
    app.startAt(Screen::MAIN_INFO);
    app.step(3);
    EXPECT_EQ(app.engine().screenSize(Screen::MAIN_INFO).h, 1024);
    EXPECT_EQ(app.engine().count<ITEM_TESTO>(), 0);
}

}  // namespace
}  // namespace fortivo
