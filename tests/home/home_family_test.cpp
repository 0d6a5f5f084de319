#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "body/dati_metab.hpp"
#include "home/ITEM_HOME_FANPAGE.hpp"
#include "home/ITEM_HOME_GOLINK.hpp"
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_SPECIALE.hpp"
#include "home/ITEM_HOME_TESTATA.hpp"
#include "shell/globals.hpp"
#include "shell/startup/start_state.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

constexpr double kBarraSotto = 60;

// One tile on a tall scrolling screen, the view scrolled by 500.
struct TileScreen {
    explicit TileScreen(std::function<HomeTile*(Engine&)> make, TestOptions o = {.startApp = false})
        : app(o) {
        const int s = app.addTestScreen(
            "TILES",
            [this, make](Engine& e) {
                tile = make(e);
                e.create<SCROLL_MAIN>(0, 0);
            },
            576, 3000);
        global(app.engine()).BarraSottoH = kBarraSotto;
        app.engine().start(s);
        app.engine().view().y = 500;
        app.step(2);
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    HomeTile* tile = nullptr;
};

// What each member does on a tap, seen from outside.
struct Member {
    const char* name;
    std::function<HomeTile*(Engine&, double y)> make;
    std::function<bool(TileScreen&)> acted;
};

const Member kMembers[] = {
    {"diet",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_SPECIALE>(25, y);
         t->IdProgramma = "ProgDietaNormale";
         t->ColoreRettangolo = {170, 71, 187};
         return t;
     },
     [](TileScreen& s) { return s.app.engine().count<ANIMA_AREA_SINISTRA>() == 1; }},
    {"link",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_GOLINK>(25, y);
         t->IdLink = "https://example.org/a";
         return t;
     },
     [](TileScreen& s) { return s.app.links().opened.size() == 1; }},
    {"half-width",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(25, y);
         t->LinkGoTo = "https://example.org/b";
         return t;
     },
     [](TileScreen& s) { return s.app.links().opened.size() == 1; }},
    {"old card",
     [](Engine& e, double y) {
         auto* t = e.create<ITEM_HOME_FANPAGE>(25, y);
         t->IdProgramma = "P7";
         t->IdRoom = 12;
         return t;
     },
     [](TileScreen& s) { return s.app.screenName() == "MAIN_PROGRAMMA"; }},
};

TEST(HomeFamily, EveryMemberActsOnlyInsideTheBandWithTapsOn) {
    struct Case {
        const char* what;
        double tileTop;  // on the screen
        double sy;       // the lift, on the screen
        int attivi, disattivato;
        bool acts;
    };
    const Case cases[] = {
        {"on the top edge", 100, 119, 1, 0, false},
        {"just under it", 100, 119.5, 1, 0, true},
        {"on the bottom band's edge", 964 - 150, 964, 1, 0, false},
        {"just above it", 964 - 150, 963.5, 1, 0, true},
        {"taps off", 100, 200, 0, 0, false},
        {"screen disabled", 100, 200, 1, 1, false},
    };
    for (const Member& m : kMembers)
        for (const Case& c : cases) {
            TileScreen s([&](Engine& e) { return m.make(e, 500 + c.tileTop); });
            s.g().PulsantiAttivi = c.attivi;
            s.g().Disattivato = c.disattivato;
            s.app.release(60, c.sy);
            EXPECT_EQ(m.acted(s), c.acts) << m.name << ", " << c.what;
        }
}

TEST(HomeFamily, ALiftThatEndsAFlickDoesNothing) {
    // Both drags end over the tile (content 900 to 1150); only the slow one keeps taps on.
    struct Case {
        double to;
        int frames;
        bool acts;
    };
    for (const Member& m : kMembers)
        for (const Case c : {Case{400, 3, false}, Case{580, 10, true}}) {
            TileScreen s([&](Engine& e) { return m.make(e, 900); });
            s.app.drag(60, 600, 60, c.to, c.frames);
            EXPECT_EQ(m.acted(s), c.acts) << m.name << ", " << c.frames;
        }
}

TEST(HomeFamily, TheDietTileColoursTheHeaderAtOnceAndEndsOnTheDietWeek) {
    TileScreen s([](Engine& e) { return kMembers[0].make(e, 700); });
    s.g().GlobalProgrammaCorrente = "P5";
    // Complete body data and a goal: otherwise the week hands on to the calculator.
    INI_FILE_PROTETTI(s.app.engine());
    CambioDatiMetab dati;
    dati.Genere = "Donna";
    dati.LivelloEsercizi = "Esercizio_Leggero";
    dati.PesoInKg = 60;
    dati.AltezzaInCm = 165;
    dati.EtaInAnni = 40;
    dati.TipoDieta = "IpoCalorica";
    ASSERT_TRUE(cambia_dati_metab(s.app.engine(), dati));
    s.app.tap(60, 300);
    EXPECT_EQ(s.g().ColoreHeader, (Color{170, 71, 187}));
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 1);
    s.app.stepToScreen("DIETA_PERSONALIZZATA_SETTIMANA", 90);
    EXPECT_EQ(s.app.screenName(), "DIETA_PERSONALIZZATA_SETTIMANA");
    EXPECT_EQ(s.g().GlobalProgrammaCorrente, "ProgDietaNormale");
}

TEST(HomeFamily, AHalfWidthTileOpensItsLinkOnTheSameFrameEachTimeAndLightsForThreeFrames) {
    TileScreen s([](Engine& e) { return kMembers[2].make(e, 700); });
    auto* t = static_cast<ITEM_HOME_MEZZI_GOLINK*>(s.tile);
    s.app.release(60, 300);
    EXPECT_EQ(s.app.links().opened, std::vector<std::string>{"https://example.org/b"});
    EXPECT_TRUE(t->acceso());
    s.app.release(60, 300);  // again within 3 frames
    EXPECT_EQ(s.app.links().opened.size(), 2u);
    s.app.step(2);
    EXPECT_TRUE(t->acceso());
    s.app.step();
    EXPECT_FALSE(t->acceso());
}

TEST(HomeFamily, AnEmptyLinkOpensNothing) {
    for (int i : {1, 2}) {
        TileScreen s([&](Engine& e) {
            auto* t = kMembers[i].make(e, 700);
            if (auto* l = dynamic_cast<ITEM_HOME_GOLINK*>(t)) l->IdLink.clear();
            if (auto* l = dynamic_cast<ITEM_HOME_MEZZI_GOLINK*>(t)) l->LinkGoTo.clear();
            return t;
        });
        s.app.tap(60, 300);
        EXPECT_TRUE(s.app.links().opened.empty()) << kMembers[i].name;
    }
}

TEST(HomeFamily, TheHalfWidthTilesBadgeFollowsTheSystemAndItsIconLiesOverIt) {
    struct Case {
        SystemProfile system;
        const char* badge;
    };
    for (const Case c : {Case{SystemProfile::Desktop, "BADGE_STORE_ANDROID"},
                         Case{SystemProfile::Android, "BADGE_STORE_ANDROID"},
                         Case{SystemProfile::Ios, "BADGE_STORE_IOS"}}) {
        TileScreen s(
            [](Engine& e) {
                auto* t = e.create<ITEM_HOME_MEZZI_GOLINK>(25, 700);
                t->SpriteIcona = "ICONA_PORTALE";
                return t;
            },
            TestOptions{.system = c.system, .startApp = false});
        auto* t = static_cast<ITEM_HOME_MEZZI_GOLINK*>(s.tile);
        EXPECT_EQ(t->badge(), c.badge);
        EXPECT_EQ(t->larghezza(), (s.g().AreaSinistra - 75) / 2);
        auto* icona = s.app.first<ITEM_HOME_MEZZI_SPRITE>();
        ASSERT_NE(icona, nullptr);
        const double h = s.app.canvas().pictureSize("ICONA_PORTALE").h;
        EXPECT_EQ(icona->x, 25 + t->larghezza() / 2);
        EXPECT_EQ(icona->y, 700 + 20 + h / 2);
    }
}

TEST(HomeFamily, TheOldCardSelectsItsProgrammeAndOpensItsScreenAtOnceAtItsHeight) {
    TileScreen s([](Engine& e) { return kMembers[3].make(e, 700); });
    auto* t = static_cast<ITEM_HOME_FANPAGE*>(s.tile);
    t->IdRoom = s.app.addTestScreen("TARGET", [](Engine&) {});
    t->AltezzaRoom = 1500;
    s.app.tap(60, 300);
    EXPECT_EQ(s.app.screenName(), "TARGET");
    EXPECT_EQ(s.app.engine().current().height, 1500);
    EXPECT_EQ(s.g().GlobalProgrammaCorrente, "P7");
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 0);
}

TEST(HomeFamily, TheHeaderTileTakesNoTap) {
    TileScreen s([](Engine& e) {
        auto* t = e.create<ITEM_HOME_TESTATA>(25, 700);
        t->TestoPrincipale = "MAIN";
        return t;
    });
    s.app.tap(60, 300);
    EXPECT_EQ(s.tile->altezza, 200);
    EXPECT_EQ(s.app.engine().count<ANIMA_AREA_SINISTRA>(), 0);
    EXPECT_EQ(s.app.screenName(), "TILES");
}

}  // namespace
}  // namespace fortivo
