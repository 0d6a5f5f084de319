#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/sdl/sdl_canvas.hpp"
#include "shell/transitions/ANIMA_BACK.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/BARRA_GIU.hpp"
#include "shell/widgets/BARRA_LATO.hpp"
#include "shell/widgets/BARRA_SU.hpp"
#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/CHIUDI.hpp"
#include "shell/widgets/DRAW_IMMAGINE_HEAD.hpp"
#include "shell/widgets/HEADER.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/screens/NESSUNA_CONNESSIONE.hpp"
#include "shell/widgets/OVERLAY_NEW.hpp"
#include "shell/widgets/chrome_art.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "shell/startup/start_state.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

TestOptions unstarted(SystemProfile system = SystemProfile::Desktop) {
    TestOptions o;
    o.startApp = false;
    o.system = system;
    return o;
}

// An app on a test screen holding what `build` makes, with a second screen to go back to.
struct ChromeApp {
    explicit ChromeApp(std::function<void(Engine&)> build, TestOptions o = unstarted())
        : app(o) {
        other = app.addTestScreen("OTHER", nullptr);
        screen = app.addTestScreen("CHROME", std::move(build));
        g().StanzaPrecedente = other;
        g().BarraSottoH = 90;
        app.engine().start(screen);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    int other = 0, screen = 0;
};

TEST(ChromeHeader, ArrowZoneHasStrictEdgesAndMovesWithTheView) {
    struct Case {
        double viewY, x, y;
        bool fires;
    };
    const Case cases[] = {
        {0, 45, 100, true},   {0, 0.5, 79.5, true}, {0, 89.5, 149.5, true},
        {0, 45, 79, false},   {0, 45, 150, false},  {0, 90, 100, false},
        {0, 0, 100, false},   {300, 45, 100, true}, {300, 45, 79, false},
    };
    for (const Case& c : cases) {
        ChromeApp a([](Engine& e) { e.create<HEADER>(0, 0); });
        a.app.engine().view().y = c.viewY;
        a.app.tap(c.x, c.y);
        const auto slides = a.app.engine().all<ANIMA_BACK>();
        ASSERT_EQ(slides.size(), c.fires ? 1u : 0u) << c.viewY << " " << c.x << "," << c.y;
        if (c.fires) {
            EXPECT_EQ(slides[0]->Stanza, a.other);
        }
    }
}

TEST(ChromeHeader, ArrowWaitsForTheTouchGatesAndAFullWidthHeaderSlidesWide) {
    struct Case {
        int attivi, disattivato;
        bool largo;
        int back, backBig;
    };
    const Case cases[] = {{1, 0, false, 1, 0}, {1, 0, true, 0, 1}, {0, 0, false, 0, 0},
                          {1, 1, true, 0, 0}};
    for (const Case& c : cases) {
        ChromeApp a([&c](Engine& e) {
            auto* h = e.create<HEADER>(0, 0);
            if (c.largo) h->LarghezzaHeader = global(e).Larghezza;
        });
        a.g().PulsantiAttivi = c.attivi;
        a.g().Disattivato = c.disattivato;
        a.app.tap(45, 100);
        EXPECT_EQ(a.app.engine().count<ANIMA_BACK>(), c.back);
        EXPECT_EQ(a.app.engine().count<ANIMA_BACK_BIG>(), c.backBig);
    }
}

TEST(ChromeHeader, ArrowTurnsUprightInTenFramesAndFadesInOverTwenty) {
    TestApp app(unstarted());
    const int s = app.addTestScreen("H", [](Engine& e) { e.create<HEADER>(0, 0); });
    app.engine().start(s);
    const HEADER* h = app.first<HEADER>();
    struct Point {
        int frames;
        double rotation, alpha;
    };
    int done = 0;
    for (const Point p : {Point{0, 90, 0}, Point{9, 9, 0.45}, Point{10, 0, 0.5},
                          Point{19, 0, 0.95}, Point{20, 0, 1}, Point{25, 0, 1}}) {
        app.step(p.frames - done);
        done = p.frames;
        EXPECT_NEAR(h->arrowRotation(), p.rotation, 1e-9) << p.frames;
        EXPECT_NEAR(h->arrowAlpha(), p.alpha, 1e-9) << p.frames;
    }
    // The workout-day screen shows its arrow and title at once.
    app.engine().start(14);
    app.engine().create<HEADER>(0, 0);
    EXPECT_EQ(app.first<HEADER>()->arrowAlpha(), 1);
    EXPECT_EQ(app.first<HEADER>()->arrowRotation(), 0);
}

TEST(ChromeHeader, EachLookPaintsItsBandInItsColourAcrossItsWidth) {
    constexpr Color kViola{90, 40, 140}, kGrigio{46, 46, 46};
    struct Case {
        const char* look;
        std::function<void(Engine&)> build;
        bool full, info;
        Color band;
    };
    const Case cases[] = {
        {"side", [=](Engine& e) { side_menu_header(e, "Titolo", kViola); }, false, false, kViola},
        // Without a colour it keeps the one the screen set earlier.
        {"side, screen's colour",
         [=](Engine& e) {
             global(e).ColoreHeader = kGrigio;
             side_menu_header(e, "Titolo");
         },
         false, false, kGrigio},
        {"full", [=](Engine& e) { full_width_header(e, "Titolo", kViola); }, true, false, kViola},
        {"info", [=](Engine& e) { info_header(e, "Titolo", kViola, Screen::DIETA_INFO); }, false,
         true, kViola},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        ChromeApp a(c.build);
        const ShellGlobals& g = a.g();
        ASSERT_LT(g.AreaSinistra, g.Larghezza);
        a.app.step(20);
        int bands = 0;
        for (const auto& r : a.app.canvas().find("rect"))
            if (r.y == BarraSuH && r.y2 == BarraSuH + g.HeaderH) {
                ++bands;
                EXPECT_EQ(r.x, 0);
                EXPECT_EQ(r.x2, c.full ? g.Larghezza : g.AreaSinistra);
                EXPECT_EQ(r.color, c.band);
            }
        EXPECT_EQ(bands, 1);
        EXPECT_TRUE(a.app.canvas().drewText("Titolo"));
        // The info button sits on the band's lower edge and opens its sheet in the band's colour.
        a.app.tap(g.AreaSinistra - 41, BarraSuH + g.HeaderH);
        const auto sheets = a.app.engine().all<ANIMA_OVERLAY>();
        ASSERT_EQ(sheets.size(), c.info ? 1u : 0u);
        if (c.info) {
            EXPECT_EQ(sheets[0]->Stanza, number_of(Screen::DIETA_INFO));
            EXPECT_EQ(sheets[0]->ColoreOverlay, c.band);
        }
    }
}

TEST(ChromeClose, ReleaseCornerIsUngatedAndGoesWhereTheButtonWasArmedFor) {
    struct Case {
        double x, y;
        int attivi;
        bool closes;
    };
    const Case cases[] = {{434, 94, 1, true},  {570, 1, 0, true},  {433, 50, 1, false},
                          {500, 95, 1, false}, {434, 200, 1, false}};
    for (const Case& c : cases) {
        ChromeApp a([](Engine& e) { e.create<CHIUDI>(0, 0); });
        a.g().PulsantiAttivi = c.attivi;
        a.app.tap(c.x, c.y);
        EXPECT_EQ(a.app.engine().currentScreen(), c.closes ? a.other : a.screen)
            << c.x << "," << c.y;
    }
    // Unset, or naming the sheet itself, the target is home.
    for (bool itself : {false, true}) {
        TestApp app(unstarted());
        const int s = app.addTestScreen("S", [](Engine& e) { e.create<CHIUDI>(0, 0); });
        global(app.engine()).StanzaPrecedente = itself ? s : kNone;
        app.engine().start(s);
        app.step();
        app.tap(500, 50);
        EXPECT_EQ(app.screenName(), "MAIN_HOME") << itself;
    }
}

TEST(ChromeClose, PressFlashesOnlyInsideItsSquareWhileTapsAreOn) {
    struct Case {
        double x, y;
        int attivi, disattivato;
        bool flashes;
    };
    // The centre is (Larghezza / 2 + GlobalMezzoOverlay - 5, 45) = (521, 45).
    const Case cases[] = {{521, 45, 1, 0, true},   {550.5, 74.5, 1, 0, true},
                          {551, 45, 1, 0, false},  {521, 75, 1, 0, false},
                          {521, 45, 0, 0, false},  {521, 45, 1, 1, false}};
    for (const Case& c : cases) {
        ChromeApp a([](Engine& e) { e.create<CHIUDI>(0, 0); });
        a.g().PulsantiAttivi = c.attivi;
        a.g().Disattivato = c.disattivato;
        a.app.press(c.x, c.y);
        a.app.step();
        EXPECT_EQ(a.app.first<CHIUDI>()->flashAlpha() > 0, c.flashes) << c.x << "," << c.y;
    }
}

TEST(ChromeBands, BottomBandAndSheetEdgesFollowBarraSottoH) {
    using Spans = std::vector<std::pair<double, double>>;
    struct Case {
        double barra;
        bool sheet;  // OVERLAY_NEW, else BARRA_GIU
        Spans white;
    };
    // The sheet's white strips sit at its top (40) and just above its bottom margin.
    const Case cases[] = {
        {90, true, {{40, 90}, {844, 894}, {934, 1024}}},
        {0, true, {{40, 90}, {934, 984}}},
        {90, false, {{934, 1024}}},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        ChromeApp a([&c](Engine& e) {
            if (c.sheet) e.create<OVERLAY_NEW>(0, 0);
            else e.create<BARRA_GIU>(0, 0);
        });
        a.g().BarraSottoH = c.barra;
        a.app.engine().view().y = 300;  // the frame is fixed on the display
        a.app.step();
        Spans white;
        for (const auto& r : a.app.canvas().find("rect"))
            if (r.color == kWhite) white.emplace_back(r.y, r.y2);
        EXPECT_EQ(white, c.white) << c.barra << " " << c.sheet;
    }
}

// A screen whose content drawing shows the picture band under its header.
class HEAD_SCREEN : public Object {
public:
    ImmagineHeadData d;
    void draw(Canvas& c) override { DRAW_IMMAGINE_HEAD(c, engine(), d); }
};

TEST(ChromeImageHead, BandScrollsAtHalfSpeedAndNoneDrawsNothing) {
    struct Case {
        const char* picture;
        double viewY;
        double displayTop;  // -1: nothing drawn
    };
    for (const Case& c : {Case{"HEAD_TEST", 0, 150}, Case{"HEAD_TEST", 300, 0},
                          Case{"HEAD_TEST", 100, 100}, Case{"none", 0, -1}}) {
        TestApp app(unstarted());
        app.canvas().addPicture("HEAD_TEST", 1, 200, 100);
        const int s = app.addTestScreen("HEAD", [&c](Engine& e) {
            auto* h = e.create<HEAD_SCREEN>(0, 0);
            h->d.ImmagineHead = c.picture;
            h->d.AltezzaImmagineHead = 260;
            h->d.ColoreImmagineHead = Color{10, 20, 30};
        }, 576, 2000);
        app.engine().start(s);
        app.engine().view().y = c.viewY;
        app.step();
        const auto bands = app.canvas().find("rect");
        const auto pictures = app.canvas().find("stretched", "HEAD_TEST");
        if (c.displayTop < 0) {
            EXPECT_TRUE(bands.empty());
            EXPECT_TRUE(pictures.empty());
            continue;
        }
        ASSERT_EQ(bands.size(), 1u) << c.viewY;
        EXPECT_DOUBLE_EQ(bands[0].y, c.displayTop) << c.viewY;
        EXPECT_DOUBLE_EQ(bands[0].y2 - bands[0].y, 260);
        EXPECT_DOUBLE_EQ(bands[0].x2, 450);
        EXPECT_EQ(bands[0].alpha, 0.5);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_DOUBLE_EQ(pictures[0].y + pictures[0].h / 2, c.displayTop + 130);
        EXPECT_DOUBLE_EQ(pictures[0].x + pictures[0].w / 2, 225);
    }
}

// The no-connection screen as the start-up road reaches it offline.
struct NoConnection {
    explicit NoConnection(SystemProfile system = SystemProfile::Desktop,
                          const char* language = "en", Size display = {1080, 1920})
        : app(TestOptions{.system = system, .language = language, .online = false, .display = display}) {
        app.step(60);
    }
    const NESSUNA_CONNESSIONE& screen() { return *app.first<NESSUNA_CONNESSIONE>(); }
    TestApp app;
};

TEST(NoConnection, ButtonsAskForRestartAndEndInsideTheirStrictZones) {
    enum Outcome { None, Restart, End };
    struct Case {
        const char* where;
        double dx;  // from the buttons' left edge L + 10
        int button;  // 0 retry, 1 close
        double dy;   // from the button's top
        Outcome expected;
    };
    // Buttons are 456 wide; the rightmost 20 units take no taps.
    const Case cases[] = {
        {"retry middle", 200, 0, 50, Restart}, {"close middle", 200, 1, 50, End},
        {"retry right edge", 436, 0, 50, None}, {"retry inside right", 435.5, 0, 50, Restart},
        {"close left edge", 0, 1, 50, None},   {"retry top edge", 200, 0, 0, None},
        {"gap between", 200, 1, -5, None},
    };
    for (const Case& c : cases) {
        NoConnection nc;
        ASSERT_EQ(nc.app.screenName(), "NESSUNA_CONNESSIONE");
        const auto& b = c.button == 0 ? nc.screen().buttonRetry() : nc.screen().buttonClose();
        nc.app.tap(b.x1 + c.dx, b.y1 + c.dy);
        const Outcome got = nc.app.engine().ended()                 ? End
                            : nc.app.screenName() == "FB_ROOM_SIZE" ? Restart
                                                                    : None;
        EXPECT_EQ(got, c.expected) << c.where;
    }
}

TEST(NoConnection, CloseGoesHomeWhileBackFollowsThePreviousScreen) {
    NoConnection closeTap;
    closeTap.app.tap(500, 50);
    EXPECT_EQ(closeTap.app.screenName(), "MAIN_HOME");
    // Reached from the start-up gate, back runs the gate again, which returns here offline.
    NoConnection backKey;
    const auto rooms = [&] {
        std::vector<std::string> out;
        for (const auto& l : backKey.app.log().lines())
            if (l.rfind("ROOM >>> ", 0) == 0) out.push_back(l.substr(9));
        return out;
    };
    const std::size_t before = rooms().size();
    backKey.app.back();
    backKey.app.step();
    const auto after = rooms();
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<long>(before), after.end()),
              (std::vector<std::string>{"GDPR_CONTRLLA_AUTORIZZAZIONI_NECESSARIE",
                                        "NESSUNA_CONNESSIONE"}));
}

TEST(NoConnection, BottomBandShortensThePlateAndEachButtonByHalf) {
    NoConnection desktop;
    NoConnection phone(SystemProfile::Android);
    const auto& d = desktop.screen().buttonRetry();
    const auto& p = phone.screen().buttonRetry();
    EXPECT_DOUBLE_EQ((p.y2 - p.y1) - (d.y2 - d.y1), 45);
    EXPECT_DOUBLE_EQ(phone.screen().buttonClose().y2, 1024 - 40 - 10);
    EXPECT_DOUBLE_EQ(desktop.screen().buttonClose().y2, 1024 - 90 - 40 - 10);
}

TEST(NoConnection, ALongerMessageInANarrowCanvasShrinksEachButtonByHalfTheAddedHeight) {
    NoConnection wide(SystemProfile::Android, "es", {1080, 1920});
    NoConnection narrow(SystemProfile::Android, "es", {720, 1920});
    const auto& w = wide.screen().buttonRetry();
    const auto& n = narrow.screen().buttonRetry();
    // The plate starts 10 above the green button.
    const double added = n.y1 - w.y1;
    ASSERT_GT(added, 0);
    EXPECT_NEAR((w.y2 - w.y1) - (n.y2 - n.y1), added / 2, 1e-9);
    const auto& wc = wide.screen().buttonClose();
    const auto& nc = narrow.screen().buttonClose();
    EXPECT_NEAR((wc.y2 - wc.y1) - (nc.y2 - nc.y1), added / 2, 1e-9);
    EXPECT_NEAR(nc.y2, wc.y2, 1e-9);  // both end 10 above the plate's bottom
}

TEST(NoConnection, TextsFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* retry;
    };
    for (const Case& c : {Case{"it", "Nessuna connessione...", "Riprova!"},
                          Case{"es", "No hay conexión...", "Inténtalo de nuevo!"},
                          Case{"de", "No internet connection...", "Try again!"}}) {
        NoConnection nc(SystemProfile::Desktop, c.language);
        EXPECT_TRUE(nc.app.canvas().drewText(c.title)) << c.language;
        EXPECT_TRUE(nc.app.canvas().drewText(c.retry)) << c.language;
    }
}

// Renders the chrome through the SDL canvas into $FORTIVO_SHOT_DIR for a look by eye.
TEST(ChromeScreenshots, TopBarHeaderMenuStepSheetAndNoConnection) {
    const std::string dir = test::shot_folder();
    for (const test::ShotLook& p : test::shot_looks()) {
        TestOptions o = p.options();
        o.online = false;
        o.region = "IT";
        TestApp app(o);
        SdlCanvas* sdl = &app.drawWithSdl();
        Engine& e = app.engine();
        INI_GEOMETRIA(e);
        ShellGlobals& g = global(e);
        g.BarraSottoH = p.system == SystemProfile::Desktop ? 90 : 0;
        g.GlobalLingua = p.lang;
        g.GlobalDebug = 0;
        g.ColoreHeader = Color{11, 155, 212};
        const int chrome = app.addTestScreen("CHROME", [](Engine& en) {
            en.create<SCRIPT_VIEW_SX>(0, 0);
            en.create<BARRA_SU>(0, 0);
            en.create<HEADER>(0, 0)->TitoloHeader = "Total Body";
            en.create<BARRA_LATO>(0, 0);
            en.create<BARRA_GIU>(0, 0);
            en.create<CERCHIO_BUTTON_ROOM>(0, 0);
            TextStyle st;
            st.font = FontTitolo;
            st.wrapWidth = global(en).AreaSinistra - 160;
            st.lineSep = 35;
            const double testo = en.canvas().measureText("START", st).h;
            auto* step =
                en.create<ITEM_NEUTRO_SCRIPT>(0, 1024 - testo - 100 - global(en).BarraSottoH);
            step->Versione = "Scalino";
            step->TestoPrincipale = "START";
            step->AltezzaTesto = testo;
            step->SottoTesto = "7 min";
            step->ColoreBlend = global(en).ColoreHeader;
        });
        const int sheet = app.addTestScreen("SHEET", [](Engine& en) {
            en.create<SCRIPT_VIEW_SX>(0, 0);
            en.create<CHIUDI>(0, 0);
            en.create<OVERLAY_NEW>(0, 0);
        });
        const std::string stem = p.stem(dir);
        e.start(chrome);
        app.step(25);
        EXPECT_TRUE(sdl->savePng(stem + "chrome.png"));
        e.gotoScreen(sheet);
        app.step(8);
        EXPECT_TRUE(sdl->savePng(stem + "sheet.png"));
        e.gotoScreen(70);
        app.step(8);
        EXPECT_TRUE(sdl->savePng(stem + "no_connection.png"));
    }
}

}  // namespace
}  // namespace fortivo
