#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/MENU_DIETA.hpp"
#include "shell/transitions/ANIMA_MENU.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/SOLO_MENU_SETTING.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct MenuApp {
    explicit MenuApp(const std::string& lingua = "en", const std::string& region = "IT",
                     int debug = 0)
        : app(TestOptions{.region = region, .startApp = false}) {
        ShellGlobals& g = global(app.engine());
        g.GlobalLingua = lingua;
        g.GlobalDebug = debug;
        g.BarraSottoH = 90;
        screen = app.addTestScreen("MENU", [](Engine& e) { e.create<BARRA_LATO>(0, 0); });
        app.engine().start(screen);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    const BARRA_LATO& menu() { return *app.first<BARRA_LATO>(); }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& v : menu().voci()) out.push_back(v.Etichetta);
        return out;
    }
    TestApp app;
    int screen = 0;
};

using Labels = std::vector<std::string>;

TEST(SideMenu, EntriesFollowLanguageRegionAndDeveloperMode) {
    struct Case {
        const char* lingua;
        const char* region;
        int debug;
        Labels labels;
    };
    const Labels en{"HOME", "TIPS", "SOCIAL", "DIET", "STATISTICS", "RESOURCES", "VIDEO"};
    Labels enShirts = en;
    enShirts.push_back("SHIRTS");
    const Case cases[] = {
        {"it", "GB", 1, {"HOME", "CONSIGLI", "SOCIAL", "DIETA", "ARTICOLI", "RISORSE", "VIDEO"}},
        {"es", "US", 1, {"INICIO", "CONSEJOS", "SOCIAL", "DIETA", "ESTAD", "RECURSOS", "VIDEO"}},
        {"en", "IT", 0, en},       {"en", "GB", 0, enShirts}, {"en", "GBR", 0, enShirts},
        {"en", "DEU", 0, enShirts}, {"en", "USA", 0, enShirts}, {"en", "IT", 1, enShirts},
        {"fr", "FR", 0, en},
    };
    for (const Case& c : cases) {
        MenuApp m(c.lingua, c.region, c.debug);
        EXPECT_EQ(m.labels(), c.labels) << c.lingua << " " << c.region << " " << c.debug;
    }
}

TEST(SideMenu, TargetsAndHeights) {
    struct Case {
        const char* lingua;
        std::size_t index;
        int stanza;
        double altezza;
    };
    for (const Case& c : {Case{"en", 4, 20, 1071}, Case{"es", 4, 20, 1024}, Case{"it", 4, 24, 1024},
                          Case{"en", 7, 69, 1024}, Case{"it", 1, 63, 1024}}) {
        MenuApp m(c.lingua, "GB");
        const VoceMenu& v = m.menu().voci().at(c.index);
        EXPECT_EQ(v.Stanza, c.stanza) << c.lingua << " " << c.index;
        EXPECT_EQ(v.Altezza, c.altezza) << c.lingua << " " << c.index;
        EXPECT_EQ(v.Azione, nullptr);
    }
    for (const char* lingua : {"it", "es", "en"})
        EXPECT_EQ(MenuApp(lingua).menu().voci().at(3).Azione, &MENU_DIETA) << lingua;
}

TEST(SideMenu, EntryZonesHaveStrictEdgesAndNothingBelowTheLast) {
    // Seven entries over 1024 - 79 - 90: each 122.142... high.
    const double h = (1024.0 - 79 - 90) / 7;
    struct Case {
        double x, y;
        int target;  // -1: nothing fires
    };
    const Case cases[] = {
        {500, 79 + h * 1.5, 63},  {450.5, 79.5, 7},     {575, 79 + h * 7 - 0.5, 68},
        {450, 79 + h * 1.5, -1},  {500, 79 + h, -1},    {500, 79 + h * 7 + 0.5, -1},
        {500, 79 + h * 7 + 60, -1}, {300, 79 + h * 1.5, -1},
    };
    for (const Case& c : cases) {
        MenuApp m;
        m.g().GlobalYview = 300;
        m.app.tap(c.x, c.y);
        const auto ripples = m.app.engine().all<ANIMA_MENU>();
        ASSERT_EQ(ripples.size(), c.target < 0 ? 0u : 1u) << c.x << "," << c.y;
        if (c.target < 0) continue;
        EXPECT_EQ(ripples[0]->Stanza, c.target);
        EXPECT_EQ(ripples[0]->ColoreCerchio, (Color{88, 193, 182}));
        EXPECT_EQ(m.g().GlobalYview, 0);
    }
}

TEST(SideMenu, EntriesGiveTheirHeightAndTheDietEntryGivesNone) {
    MenuApp stats("en");
    stats.app.tap(500, 79 + (1024.0 - 79 - 90) / 7 * 4.5);
    EXPECT_EQ(stats.app.engine().screenSize(20).h, 1071);

    MenuApp diet("it");
    std::vector<double> before;
    for (const ScreenDef* s : diet.app.engine().screens()) before.push_back(s->height);
    diet.app.tap(500, 79 + (1024.0 - 79 - 90) / 7 * 3.5);
    std::vector<double> after;
    for (const ScreenDef* s : diet.app.engine().screens()) after.push_back(s->height);
    EXPECT_EQ(after, before);
    const auto ripples = diet.app.engine().all<ANIMA_MENU>();
    ASSERT_EQ(ripples.size(), 1u);
    EXPECT_EQ(ripples[0]->Stanza, 51);
    EXPECT_EQ(ripples[0]->ColoreCerchio, (Color{216, 215, 72}));
}

TEST(SideMenu, EightEntriesShareTheColumn) {
    MenuApp m("en", "GB");
    EXPECT_DOUBLE_EQ(m.menu().entryHeight(), (1024.0 - 79 - 90) / 8);
    m.app.tap(500, 79 + (1024.0 - 79 - 90) / 8 * 7.5);
    ASSERT_EQ(m.app.engine().count<ANIMA_MENU>(), 1);
    EXPECT_EQ(m.app.first<ANIMA_MENU>()->Stanza, 69);
}

TEST(SideMenu, SettingsCornerOpensTheSettingsSheetWhileTapsAreOn) {
    struct Case {
        double x, y;
        int attivi, disattivato;
        bool opens;
    };
    const Case cases[] = {{570, 10, 1, 0, true},  {521.5, 74.5, 1, 0, true}, {521, 10, 1, 0, false},
                          {570, 75, 1, 0, false}, {570, 10, 0, 0, false},    {570, 10, 1, 1, false}};
    for (bool alone : {false, true}) {
        for (const Case& c : cases) {
            TestOptions o;
            o.startApp = false;
            TestApp app(o);
            const int s = app.addTestScreen("S", [alone](Engine& e) {
                if (alone) e.create<SOLO_MENU_SETTING>(0, 0);
                else e.create<BARRA_LATO>(0, 0);
            });
            app.engine().start(s);
            app.step();
            global(app.engine()).PulsantiAttivi = c.attivi;
            global(app.engine()).Disattivato = c.disattivato;
            app.tap(c.x, c.y);
            const auto sheets = app.engine().all<ANIMA_OVERLAY>();
            ASSERT_EQ(sheets.size(), c.opens ? 1u : 0u) << alone << " " << c.x << "," << c.y;
            if (c.opens) {
                EXPECT_EQ(sheets[0]->Stanza, 74);
                EXPECT_EQ(sheets[0]->ColoreOverlay, (Color{88, 193, 182}));
            }
        }
    }
}

TEST(SideMenu, EntriesIgnoreReleasesWhileTapsAreOff) {
    for (auto [attivi, disattivato] : {std::pair{0, 0}, std::pair{1, 1}}) {
        MenuApp m;
        m.g().PulsantiAttivi = attivi;
        m.g().Disattivato = disattivato;
        m.app.tap(500, 200);
        EXPECT_EQ(m.app.engine().count<ANIMA_MENU>(), 0);
    }
}

TEST(SideMenu, LabelScaleDependsOnTheCanvasWidth) {
    for (auto [larghezza, scala] : {std::pair{530.0, 0.5}, std::pair{531.0, 0.7}}) {
        MenuApp m;
        m.g().Larghezza = larghezza;
        m.app.step();
        const auto labels = m.app.canvas().find("text", "HOME");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text.xscale, scala) << larghezza;
        EXPECT_EQ(labels[0].text.yscale, scala) << larghezza;
    }
}

TEST(DietEntry, SetsTheDietAndTheWayHomeThenOpensTheWeekAtItsHeight) {
    TestOptions o;
    o.startApp = false;
    TestApp app(o);
    ShellGlobals& g = global(app.engine());
    g.StanzaPrecedente = 85;
    g.GlobalProgrammaCorrente = "P41";
    app.engine().start(51);
    EXPECT_EQ(app.engine().currentScreen(), 50);
    EXPECT_EQ(app.engine().screenSize(50).h, 1030);
    EXPECT_EQ(g.GlobalProgrammaCorrente, "ProgDietaNormale");
    EXPECT_EQ(g.StanzaPrecedente, 7);
}

}  // namespace
}  // namespace fortivo
