/*
 * Drives individual shell widgets on a bare test screen, using simulated touches and counted
 * frames, then reads the outcome from the engine's live objects, the recorded canvas and the shell
 * globals. WidgetApp starts the screen through a builder callback that creates the widget under
 * test, and has already run one frame when a test takes over. Touches are given in display
 * coordinates, whereas widgets may sit on a taller, scrolled screen, so many cases turn on the
 * view's offset. Two globals, PulsantiAttivi and Disattivato, gate the step and circle button
 * taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ini_file.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/CERCHIO_BUTTON_SCRIPT.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/LOADER_LINE.hpp"
#include "shell/widgets/LOADER_SPINNER.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/unopened/TIPPO.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// An app on one test screen of the given height, built by `build`.
struct WidgetApp {
    // The bottom bar's height is set before the screen starts, so it is in place when the first
    // frame runs. That frame counts in tests that measure animations by frames.
    explicit WidgetApp(std::function<void(Engine&)> build, double altezza = 1024) : app(TestOptions{.startApp = false}) {
        global(app.engine()).BarraSottoH = 90;
        screen = app.addTestScreen("W", std::move(build), 576, altezza);
        app.engine().start(screen);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
    int screen = 0;
};

// A step whose content ends the screen: text 40 high, plate 140, above the START bar (100).
constexpr double kAltezzaTesto = 40, kPlacca = 140, kStart = 100, kBarraSotto = 90;
void make_step(Engine& e, const std::string& versione = "Scalino") {
    const double R = e.current().height;
    // Puts the plate's bottom edge on top of the START bar: on a 1024 screen it begins at 1024 -
    // 140 - 90 - 100 = 694, on a 2000 screen at 1670.
    auto* s = e.create<ITEM_NEUTRO_SCRIPT>(0, R - kPlacca - kBarraSotto - kStart);
    s->Versione = versione;
    s->TestoPrincipale = "GO";
    s->AltezzaTesto = kAltezzaTesto;
    s->AltraBarraH = kStart;
    s->TransizioneDaEseguire = RIPPLE_TOUCH_START;
    s->TargetRoom = 42;
    s->ColoreTransi = Color{146, 217, 97};
}

TEST(WidgetStep, TapZoneOnATallScreenWorksOnlyAtTheEnd) {
    // View 976 is the end of the scroll on a 2000 screen, 2000 - 1024. The edges are strict: y =
    // 694 and y = 834 miss while half a unit inside hits, and x must lie between 0 and 450. With
    // the view at 0 on the tall screen, a tap within the band does nothing.
    struct Case {
        double altezza, viewY;
        double x, y;  // on the display
        bool fires;
    };
    // Band on the display: 1024 - 140 - 90 - 100 = 694 to 834.
    const Case cases[] = {
        {2000, 0, 200, 760, false},    {2000, 976, 200, 760, true},
        {2000, 976, 200, 694, false},  {2000, 976, 200, 694.5, true},
        {2000, 976, 200, 833.5, true}, {2000, 976, 200, 834, false},
        {2000, 976, 450, 760, false},  {2000, 976, 0, 760, false},
        {1024, 0, 200, 760, true},     {1024, 0, 200, 850, false},
    };
    for (const Case& c : cases) {
        WidgetApp w([](Engine& e) { make_step(e); }, c.altezza);
        w.app.engine().view().y = c.viewY;
        // Starts away from 1 so that the reset made by a successful tap is visible.
        w.g().GlobalNumeroEsercizio = 5;
        w.app.tap(c.x, c.y);
        const auto ripples = w.app.engine().all<ANIMA_RIPPLE_START>();
        ASSERT_EQ(ripples.size(), c.fires ? 1u : 0u)
            << c.altezza << " " << c.viewY << " " << c.x << "," << c.y;
        const auto* step = w.app.first<ITEM_NEUTRO_SCRIPT>();
        // The plate dims to half on a tap that fires and stays opaque on one that misses.
        EXPECT_EQ(step->plateAlpha(), c.fires ? 0.5 : 1);
        if (!c.fires) continue;
        EXPECT_EQ(ripples[0]->Stanza, 42);
        EXPECT_EQ(ripples[0]->ColoreCerchio, (Color{146, 217, 97}));
        EXPECT_EQ(w.g().GlobalNumeroEsercizio, 1);
    }
}

TEST(WidgetStep, BandStaysAtTheDisplayBottomWhileTheTextScrolls) {
    WidgetApp w([](Engine& e) { make_step(e); }, 2000);
    const auto* step = w.app.first<ITEM_NEUTRO_SCRIPT>();
    ASSERT_TRUE(step->laidOut());
    EXPECT_EQ(step->plateWidth(), 450);
    EXPECT_EQ(step->plateHeight(), kPlacca);
    EXPECT_EQ(step->bandTop(), 694);
    w.app.engine().view().y = 500;
    // The band follows the view: 500 + 694 = 1194. At the end of the scroll, 976 + 694 = 1670 is
    // the step's own position.
    EXPECT_EQ(step->bandTop(), 1194);
    w.app.engine().view().y = 976;
    w.app.step();
    const auto go = w.app.canvas().find("text", "GO").at(0);
    // The canvas records the drawn position including an offset, which is taken off to get the
    // text's centre: 1670 + 10 + 20 = 1700.
    EXPECT_EQ(go.y - go.offsetY, 1670 + 10 + kAltezzaTesto / 2);
}

// The text (1680 to 1720) and the icon's disc (down to 1786) reach the band's bottom (view
// + 834) at view 952 and their place at the end, 976.
TEST(WidgetStep, TextAndIconShowOnlyWhollyOnTheBandFadingInToTheirPlace) {
    struct Case {
        double viewY;
        double alpha;  // 0: not drawn
    };
    // Opacity grows linearly over the last 24 units of scroll: at view 958 it is (958 - 952) / 24
    // = 0.25. At 952 itself nothing is drawn yet.
    const Case cases[] = {{0, 0}, {900, 0}, {952, 0}, {958, 0.25}, {964, 0.5}, {976, 1}};
    for (const Case& c : cases) {
        WidgetApp w([](Engine& e) { make_step(e); }, 2000);
        w.app.engine().view().y = c.viewY;
        w.app.step();
        const auto texts = w.app.canvas().find("text", "GO");
        ASSERT_EQ(texts.size(), c.alpha > 0 ? 1u : 0u) << c.viewY;
        if (texts.empty()) continue;
        EXPECT_NEAR(texts[0].alpha, c.alpha, 1e-9) << c.viewY;
        const double bandTop = w.app.first<ITEM_NEUTRO_SCRIPT>()->bandTop();
        const double y = texts[0].y - texts[0].offsetY;
        EXPECT_GE(y - kAltezzaTesto / 2, bandTop);
        // The lowest point of text and icon is 20 + 40 + 26 = 86 below the text's centre, so 1786
        // for a centre at 1700, and it must not pass the band's bottom edge.
        EXPECT_LE(y + kAltezzaTesto / 2 + 40 + 26, bandTop + kPlacca);
    }
}

TEST(WidgetStep, PlainActionGetsTheStepsProgrammeAndAPlateTakesNoTaps) {
    // Declared before the app because the step's script keeps a reference to it.
    int ran = 0;
    WidgetApp w([&ran](Engine& e) {
        make_step(e);
        auto* s = e.all<ITEM_NEUTRO_SCRIPT>().front();
        // Without a transition the tap runs the script directly. The step's own programme replaces
        // the global P5.
        s->TransizioneDaEseguire = nullptr;
        s->ProgrammaCorrente = "P41";
        s->ScriptDaEseguire = [&ran](Engine&) { ++ran; };
    });
    w.g().GlobalProgrammaCorrente = "P5";
    w.app.tap(200, 760);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(w.g().GlobalProgrammaCorrente, "P41");

    // The "Placca" version is 400 wide instead of 450 and ignores a tap at a point where a step
    // would fire.
    WidgetApp plate([](Engine& e) { make_step(e, "Placca"); });
    EXPECT_EQ(plate.app.first<ITEM_NEUTRO_SCRIPT>()->plateWidth(), 400);
    plate.app.tap(200, 760);
    EXPECT_EQ(plate.app.engine().count<ANIMA_RIPPLE_START>(), 0);
}

TEST(WidgetStep, TapsWaitForTheGates) {
    // Each pair closes one gate and leaves the other open, so either is enough to block the tap.
    // The unchanged plate opacity shows that a blocked tap gives no feedback either.
    for (auto [attivi, disattivato] : {std::pair{0, 0}, std::pair{1, 1}}) {
        WidgetApp w([](Engine& e) { make_step(e); });
        w.g().PulsantiAttivi = attivi;
        w.g().Disattivato = disattivato;
        w.app.tap(200, 760);
        EXPECT_EQ(w.app.engine().count<ANIMA_RIPPLE_START>(), 0) << attivi << disattivato;
        EXPECT_EQ(w.app.first<ITEM_NEUTRO_SCRIPT>()->plateAlpha(), 1);
    }
}

// Default place: (AreaSinistra - 41, 79 + HeaderH) = (409, 150).
TEST(WidgetCircleButton, SquareHasStrictEdgesAndStaysOnTheDisplay) {
    struct Case {
        std::string tipo;
        double viewY, x, y;
        bool fires;
    };
    // The tap zone reaches 30 from the centre on each axis with strict edges: 438.5 hits, 439
    // misses. It is a square, since the corner point (379.5, 120.5) hits although it lies about 42
    // away. With the view at 300 the button still answers at display y 150 and not at 450, for
    // both draw types.
    const Case cases[] = {
        {"GUI", 0, 409, 150, true},      {"GUI", 0, 438.5, 179.5, true},
        {"GUI", 0, 439, 150, false},     {"GUI", 0, 409, 120, false},
        {"DRAW", 300, 409, 150, true},   {"DRAW", 300, 409, 450, false},
        {"GUI", 300, 379.5, 120.5, true},
    };
    for (const Case& c : cases) {
        WidgetApp w([&c](Engine& e) { e.create<CERCHIO_BUTTON_ROOM>(0, 0)->TipoDraw = c.tipo; });
        w.app.engine().view().y = c.viewY;
        w.g().ColoreHeader = Color{1, 2, 3};
        w.app.tap(c.x, c.y);
        const auto sheets = w.app.engine().all<ANIMA_OVERLAY>();
        ASSERT_EQ(sheets.size(), c.fires ? 1u : 0u) << c.tipo << " " << c.x << "," << c.y;
        if (!c.fires) continue;
        // 64 is the target screen when the test sets none, and the overlay takes the header's
        // colour.
        EXPECT_EQ(sheets[0]->Stanza, 64);
        EXPECT_EQ(sheets[0]->ColoreOverlay, (Color{1, 2, 3}));
    }
}

TEST(WidgetCircleButton, PressAndReleaseOutsideOnlyFlashes) {
    WidgetApp w([](Engine& e) { e.create<CERCHIO_BUTTON_ROOM>(0, 0); });
    w.app.press(409, 150);
    // The flash comes from the press, while the action also needs the release to land on the
    // button.
    w.app.release(500, 500);
    EXPECT_GT(w.app.first<CERCHIO_BUTTON_ROOM>()->flashAlpha(), 0);
    EXPECT_EQ(w.app.engine().count<ANIMA_OVERLAY>(), 0);
}

TEST(WidgetCircleButton, TapsWaitForTheGates) {
    for (auto [attivi, disattivato] : {std::pair{0, 0}, std::pair{1, 1}}) {
        int ran = 0;
        WidgetApp w([&ran](Engine& e) {
            e.create<CERCHIO_BUTTON_SCRIPT>(0, 0)->Script = [&ran](Engine&) { ++ran; };
        });
        w.g().PulsantiAttivi = attivi;
        w.g().Disattivato = disattivato;
        w.app.tap(409, 150);
        // One more frame gives a delayed action the chance to show up before the count is checked.
        w.app.step();
        EXPECT_EQ(ran, 0);
        EXPECT_EQ(w.app.first<CERCHIO_BUTTON_SCRIPT>()->flashAlpha(), 0);
    }
}

TEST(WidgetCircleButton, ScriptButtonRunsItsRoutineOrHandsItToTheTransition) {
    int plain = 0, handed = 0;
    std::string quando;
    WidgetApp w([&](Engine& e) {
        auto* a = e.create<CERCHIO_BUTTON_SCRIPT>(0, 0);
        a->Script = [&plain](Engine&) { ++plain; };
        auto* b = e.create<CERCHIO_BUTTON_SCRIPT>(0, 0);
        // Moves the second button away from the default x of 409, so each tap reaches one button.
        b->CerchioX = 100;
        b->QuandoScripto = "POI";
        b->Script = [&plain](Engine&) { ++plain; };
        // A button with a transition passes its script along without running it, so the plain
        // count stays at 1. The handed count rises only if the script received is not empty.
        b->Transizione = [&](Engine&, CERCHIO_BUTTON_SCRIPT::Script_t s, Color, int,
                             const std::string& q) {
            handed += s ? 1 : 0;
            quando = q;
        };
    });
    w.app.tap(409, 150);
    w.app.tap(100, 150);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(quando, "POI");
}

TEST(WidgetCircleButton, GrowsInFiveFramesAndShrinksWhenTold) {
    WidgetApp w([](Engine& e) { e.create<CERCHIO_BUTTON_ROOM>(0, 0); });
    auto* b = w.app.first<CERCHIO_BUTTON_ROOM>();
    // The constructor has already run one frame, so this makes four, at 0.2 each: 0.8. The fifth
    // completes the growth.
    w.app.step(3);
    EXPECT_NEAR(b->scale(), 0.8, 1e-9);
    w.app.step();
    EXPECT_EQ(b->scale(), 1);
    b->Scompari = 1;
    w.app.step(5);
    EXPECT_EQ(b->scale(), 0);
}

// Runs the same two checks for any loader type. A failed ASSERT leaves this helper but not the
// calling test, so the remaining loader types are still checked.
template <class Loader>
void expect_loader_lifetime() {
    WidgetApp w([](Engine& e) { e.create<Loader>(0, 0); });
    w.app.first<Loader>()->Scompari = 1;
    // Frame 33 is the last one on which the loader exists; the next step removes it.
    w.app.step(33);
    ASSERT_EQ(w.app.engine().count<Loader>(), 1);
    w.app.step();
    EXPECT_EQ(w.app.engine().count<Loader>(), 0);

    WidgetApp moved([](Engine& e) {
        auto* l = e.create<Loader>(0, 0);
        l->persistent = true;  // even one that outlives its screen ends with it
    });
    moved.app.engine().gotoScreen(7);
    moved.app.step(2);
    EXPECT_EQ(moved.app.engine().count<Loader>(), 0);
}

TEST(WidgetLoader, EndsThirtyFourFramesAfterScompariAndOnAScreenChange) {
    expect_loader_lifetime<LOADER_LINE>();
    expect_loader_lifetime<LOADER_SPINNER>();
    expect_loader_lifetime<LOADER_SPINNER_GUI>();
}

TEST(WidgetLoader, LineStaysFullyDrawnUntilTheFrameItEnds) {
    WidgetApp w([](Engine& e) { e.create<LOADER_LINE>(0, 0)->LoaderY = 300; });
    w.app.first<LOADER_LINE>()->Scompari = 1;
    w.app.step(33);
    std::vector<double> alphas;
    for (const auto& r : w.app.canvas().find("rect"))
        if (r.color == Color{146, 217, 97}) alphas.push_back(r.alpha);
    // Two rectangles share this colour, one at 0.3 and one at full opacity. Neither has faded on
    // the last frame before the loader goes.
    EXPECT_EQ(alphas, (std::vector<double>{0.3, 1}));
    w.app.step();
    EXPECT_TRUE(w.app.canvas().find("rect").empty());
}

TEST(WidgetLoader, NarrowTrackKeepsAQuarterWidthSegment) {
    WidgetApp w([](Engine& e) { e.create<LOADER_LINE>(0, 0)->LoaderW = global(e).AreaSinistra; });
    const auto* l = w.app.first<LOADER_LINE>();
    // A quarter of the 576 screen width, not of the 450 track, which would give 112.5.
    EXPECT_EQ(l->segmentWidth(), 144);
    w.app.step(100);
    // It runs from -144 to the track's end and starts again.
    EXPECT_GE(l->segmentX(), -144);
    // The margin of 10 allows for the segment overshooting the track's end before it starts again.
    EXPECT_LE(l->segmentX(), 450 + 10);
}

TEST(WidgetTip, ReleaseOverTheBoxClearsTheWelcomeFlagEvenUnderADialog) {
    WidgetApp w([](Engine& e) { e.create<TIPPO>(0, 0)->TestoTip = "Swipe up"; });
    // Unlike the step and the circle buttons, the tip must react while this flag is set.
    w.g().Disattivato = 1;
    w.g().Benvenuto = 3;
    // Outside the box, so the flag keeps its 3; the next tap lands inside.
    w.app.tap(150, 50);
    EXPECT_EQ(w.g().Benvenuto, 3);
    w.app.tap(50, 50);
    EXPECT_EQ(w.g().Benvenuto, 0);
    // The default of 9 tells a stored 0 from a missing key, so this proves that the cleared flag
    // was written to the file.
    EXPECT_EQ(IniFile(w.app.dataDir() / w.g().IniPrincipale).readReal("InfoBase", "Benvenuto", 9),
              0);
    // The tip outlives the tap by three further frames. On the fourth it goes, a SCROLL_MAIN
    // exists and Disattivato is back at 0.
    w.app.step(3);
    EXPECT_EQ(w.app.engine().count<TIPPO>(), 1);
    w.app.step();
    EXPECT_EQ(w.app.engine().count<TIPPO>(), 0);
    EXPECT_EQ(w.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(w.g().Disattivato, 0);
}

}  // namespace
}  // namespace fortivo
