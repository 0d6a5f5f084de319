/*
 * Steps the screen transitions frame by frame and pins when they change the screen, what they draw
 * on the way and when they are gone. A transition is an object created on the old screen with its
 * destination in Stanza; it outlives the change and finishes over the new screen. The tests
 * therefore hold it by handle and look it up again after a step, as the object may have been
 * destroyed in it. Most go through a fixture with two empty screens, so frame counts start from a
 * known state. The last test draws sample screens on a real canvas and saves pictures of them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_canvas.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/transitions/ANIMA_BACK.hpp"
#include "shell/transitions/ANIMA_MENU.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SCRIPT.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "shell/unopened/POPOUT.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/transitions.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

const Color kCard{200, 40, 90};
const Color kStartHeader{11, 155, 212};

// Two plain screens: transitions start on FROM and lead to TO.
struct TransitionTest : ::testing::Test {
    test::TestApp app{test::TestOptions{.startApp = false}};
    // Members are initialised in the order they are declared, so app has to stay above the two
    // screens it registers.
    int from = app.addTestScreen("FROM", [](Engine&) {});
    int to = app.addTestScreen("TO", [](Engine&) {});

    Engine& e() { return app.engine(); }
    ShellGlobals& g() { return global(e()); }
    void SetUp() override {
        e().start(from);
        app.step();
        // A known colour that differs from kCard, so a test can tell whether a transition
        // recoloured the header.
        g().ColoreHeader = kStartHeader;
    }
};

// What became of a transition frame by frame, frames counted from its first update.
struct Trace {
    std::optional<int> changed;  // the frame the screen became TO
    std::optional<int> ended;    // the frame after whose update it was gone
    // A transition that opened TO twice would leave the two frames above unchanged; only this
    // count shows it.
    int toStarts = 0;
};

// Steps until the transition is gone or the frames run out. Whatever did not happen stays empty,
// and an empty optional never equals an expected frame, so the caller's comparison fails.
Trace run(TransitionTest& t, Handle h, int frames = 40) {
    Trace tr;
    // Read before the first step, so that a change on frame 1 is noticed. The run number is
    // compared rather than the screen, which would not differ if the same screen were started
    // again.
    std::uint64_t run = t.e().screenRun();
    for (int f = 1; f <= frames && !tr.ended; ++f) {
        t.app.step();
        if (t.e().screenRun() != run) {
            run = t.e().screenRun();
            if (t.e().currentScreen() == t.to) ++tr.toStarts;
            if (!tr.changed) tr.changed = f;
        }
        // Looked up through the handle, because a pointer kept from before the step could refer to
        // a destroyed object.
        if (!t.e().find(h)) tr.ended = f;
    }
    return tr;
}

// A transition to the given screen, created at (x, y).
template <class T>
std::function<Object*(Engine&, int)> made_at(double x, double y) {
    // Captures by value, since the returned function is called long after made_at has ended. It
    // returns the base type so that different transitions fit in one table.
    return [x, y](Engine& e, int stanza) {
        auto* t = e.create<T>(x, y);
        t->Stanza = stanza;
        return t;
    };
}

TEST_F(TransitionTest, EachChangesScreenOnceOnItsFrameThenEndsOverTheNewScreen) {
    struct Case {
        const char* name;
        std::function<Object*(Engine&, int)> make;
        int change, end;
    };
    const Case cases[] = {
        {"menu ripple", made_at<ANIMA_MENU>(100, 300), 10, 19},
        {"start ripple", made_at<ANIMA_RIPPLE_START>(100, 300), 10, 14},
        {"left ripple", made_at<ANIMA_RIPPLE_SINISTRA>(100, 300), 10, 14},
        {"sheet opening", made_at<ANIMA_OVERLAY>(0, 0), 8, 12},
        {"back slide", made_at<ANIMA_BACK>(0, 0), 4, 11},
        // 71 a frame from frame 4 passes 576 on frame 12.
        {"wide back slide", made_at<ANIMA_BACK_BIG>(0, 0), 4, 13},
        // Block B grows from 250 by 66 a frame and is past 1024 on frame 12; five frames of fade.
        {"card at the header line", made_at<ANIMA_AREA_SINISTRA>(25, 150), 12, 16},
        // Block B's top reaches the header line after seven steps of a seventh, on frame 7,
        // when its bottom has passed 1024 on frame 7 or before.
        {"card at plate y 520", made_at<ANIMA_AREA_SINISTRA>(25, 520), 7, 11},
        {"small card at plate y 700", made_at<ANIMA_AREA_SINISTRA_SMALL>(25, 700), 7, 11},
        // Above the line (speed below 0): block B's bottom alone decides, past 1024 on frame 13.
        {"card above the header line", made_at<ANIMA_AREA_SINISTRA>(25, 120), 13, 17},
    };
    for (const Case& c : cases) {
        // The case before ended on TO. Going back and letting a frame pass first means the counted
        // frames begin with the new transition's own first update.
        e().gotoScreen(from);
        app.step();
        Handle h = c.make(e(), to)->handle();
        Trace tr = run(*this, h);
        EXPECT_EQ(tr.changed, c.change) << c.name;
        EXPECT_EQ(tr.ended, c.end) << c.name;
        EXPECT_EQ(tr.toStarts, 1) << c.name;
    }
}

TEST_F(TransitionTest, SheetOpeningChangesOnItsEighthFrameOnATallScreenToo) {
    const int tall = app.addTestScreen("TALL", [](Engine&) {}, 576, 3000);
    e().gotoScreen(tall);
    app.step();
    // The view is scrolled down a screen 3000 high, yet the change must fall on the same frame as
    // in the table above: neither height nor scroll may alter the sheet's timing.
    e().view().y = 1200;
    auto* t = e().create<ANIMA_OVERLAY>(0, 0);
    t->Stanza = to;
    EXPECT_EQ(run(*this, t->handle()).changed, 8);
}

TEST_F(TransitionTest, TransitionIsDrawnOverTheScreenItOpened) {
    struct Marker : Object {
        void drawOverlay(Canvas& c) override { c.rect(0, 0, 10, 10, Color{1, 2, 3}); }
    };
    const int marked = app.addTestScreen("MARKED", [](Engine& e) { e.create<Marker>(0, 0); });
    auto* t = e().create<ANIMA_RIPPLE_START>(100, 300);
    t->Stanza = marked;
    // The start ripple changes screen on its tenth frame, so this is the first frame on which the
    // opened screen and the ripple are drawn together.
    app.step(10);
    ASSERT_EQ(app.screenName(), "MARKED");
    const auto& calls = app.canvas().calls();
    // Gives the index of the first matching call, or the number of calls if there is none.
    auto at = [&](auto pred) {
        return std::find_if(calls.begin(), calls.end(), pred) - calls.begin();
    };
    const auto marker = at([](const auto& c) {
        return c.kind == "rect" && c.color == Color{1, 2, 3};
    });
    const auto circle = at([](const auto& c) { return c.kind == "circle"; });
    // Only the circle needs this check. A missing marker would have the number of calls as its
    // index, and the comparison below would fail by itself.
    ASSERT_LT(circle, static_cast<long>(calls.size()));
    EXPECT_LT(marker, circle);
    EXPECT_EQ(calls[static_cast<std::size_t>(circle)].w, 1111);
    EXPECT_DOUBLE_EQ(calls[static_cast<std::size_t>(circle)].alpha, 0.8);
}

TEST_F(TransitionTest, BackSlidePanelPositionsAndItsEnd) {
    struct Case {
        double area;
        std::vector<std::pair<int, double>> xs;  // frame, panel x
        int end;
    };
    // The panel moves 71 a frame from frame 4 and goes on the update after it has reached the
    // limit. With 430, frame 9 stands at 426, just short, so one more step to 497 is made and the
    // end is frame 11; with 426 the same position is enough and the end is frame 10.
    const Case cases[] = {
        {450, {{3, 0}, {4, 71}, {9, 426}, {10, 497}}, 11},
        {430, {{9, 426}, {10, 497}}, 11},
        {426, {{9, 426}}, 10},  // lands exactly on its limit and ends there
    };
    for (const Case& c : cases) {
        e().gotoScreen(from);
        app.step();
        g().AreaSinistra = c.area;
        AVVIA_ANIMA_BACK(e(), to, kCard, "Title");
        // The launch routine's result is not used here, so the transition is looked up by type;
        // the loop below has run the previous one to its end, so there is just one.
        Handle h = app.first<ANIMA_BACK>()->handle();
        std::size_t next = 0;
        int f = 0;
        while (e().find(h)) {
            app.step();
            ++f;
            if (next < c.xs.size() && c.xs[next].first == f) {
                ASSERT_TRUE(e().find(h)) << c.area << " frame " << f;
                const auto panels = app.canvas().find("rect");
                const bool drawn = std::any_of(panels.begin(), panels.end(), [&](const auto& r) {
                    return r.color == kCard && r.x == c.xs[next].second && r.y == 0;
                });
                EXPECT_TRUE(drawn) << c.area << " frame " << f;
                ++next;
            }
            // Keeps a transition that never ends from hanging the test.
            ASSERT_LT(f, 30);
        }
        // Without this, a panel that was gone before the listed frames would skip their checks
        // unnoticed.
        EXPECT_EQ(next, c.xs.size()) << c.area;
        EXPECT_EQ(f, c.end) << c.area;
    }
}

TEST_F(TransitionTest, CardExpansionTakesTheHeaderOnlyFromFarEnoughBelowIt) {
    struct Case {
        double y;  // the plate's lower edge; the header line is at 150
        bool patch;
    };
    // The limit is 30 below the line at 150: a plate at 180 takes the header, one at 179 does not.
    const Case cases[] = {{180, true}, {600, true}, {179, false}, {150, false}, {120, false}};
    for (const Case& c : cases) {
        e().gotoScreen(from);
        app.step();
        // A case that recolours the header leaves kCard behind, which would make the next one look
        // patched from the start.
        g().ColoreHeader = kStartHeader;
        auto* t = e().create<ANIMA_AREA_SINISTRA>(25, c.y);
        t->Stanza = to;
        t->ColoreRettangoloA = kCard;
        Handle h = t->handle();
        // The header takes the card's colour no later than the frame the screen changes.
        bool patchInTime = false, bandDrawn = false;
        while (e().find(h)) {
            // Read before the step, so the frame on which the screen changes still counts as in
            // time.
            const bool onFrom = e().currentScreen() == from;
            app.step();
            if (g().ColoreHeader == kCard && onFrom) patchInTime = true;
            for (const auto& r : app.canvas().find("rect"))
                if (r.color == kCard && r.y == 79 && r.y2 == 150 && r.x == 0) bandDrawn = true;
            ASSERT_LT(e().frameCount(), 400u);
        }
        EXPECT_EQ(app.screenName(), "TO") << c.y;
        EXPECT_EQ(patchInTime, c.patch) << c.y;
        EXPECT_EQ(bandDrawn, c.patch) << c.y;
        // Without the patch the header must keep its old colour to the end, not just while the
        // card grows.
        EXPECT_EQ(g().ColoreHeader, c.patch ? kCard : kStartHeader) << c.y;
    }
}

TEST_F(TransitionTest, CardBlocksComeToRestOnTheHeaderLine) {
    for (double y : {300.0, 450.0, 700.0}) {
        auto* t = e().create<ANIMA_AREA_SINISTRA>(25, y);
        // Leads back to the screen already shown, since only the blocks' positions matter here.
        t->Stanza = from;
        const Handle h = t->handle();
        app.step(7);
        ASSERT_TRUE(e().find(h)) << y;
        // From 450 the way to the line is 300, about 42.86 a frame for seven frames. Such
        // fractions need not add up exactly, hence the tolerance.
        EXPECT_NEAR(t->blocks().aBottom, 150, 1e-6) << y;
        EXPECT_NEAR(t->blocks().bTop, 150, 1e-6) << y;
        app.step();
        // The card may be gone after the eighth step; if it is still there, it must not have moved
        // past the line.
        if (e().find(h)) {
            EXPECT_NEAR(t->blocks().aBottom, 150, 1e-6) << y;
        }
        // Lets this card run out before the next is made.
        app.step(20);
    }
}

TEST_F(TransitionTest, PopoutWipesFromTheLeftEdgeAndEndsPastTheWidth) {
    app.canvas().addPicture("WIPE");
    // Made at x 200, yet drawn at 119 on its first frame: the wipe counts from the left edge and
    // not from where it was created.
    auto* t = e().create<POPOUT>(200, 0);
    t->Sprite = "WIPE";
    const Handle h = t->handle();
    for (int f = 1; f <= 4; ++f) {
        app.step();
        ASSERT_TRUE(e().find(h)) << f;
        const auto drawn = app.canvas().find("stretched", "WIPE");
        ASSERT_EQ(drawn.size(), 1u) << f;
        EXPECT_EQ(drawn[0].x, 119 * f) << f;
    }
    // A fifth step would put it at 595, past the width of 576, so it is gone instead.
    app.step();
    EXPECT_FALSE(e().find(h));
}

TEST_F(TransitionTest, ScriptRippleRunsItsActionOnItsFrameAndNeverChangesScreen) {
    struct Case {
        const char* when;
        int frame;
    };
    const Case cases[] = {{"SUBITO", 1}, {"POI", 10}};
    for (const Case& c : cases) {
        // Keeps the frame of each run, so one list shows both how often the action ran and when.
        std::vector<std::uint64_t> ran;
        auto* t = e().create<ANIMA_RIPPLE_SCRIPT>(100, 300);
        t->QuandoScripto = c.when;
        t->Script = [&ran](Engine& en) { ran.push_back(en.frameCount()); };
        // Taken after the ripple is made and before the first step, so the difference below is the
        // ripple's own frame number.
        const std::uint64_t born = e().frameCount();
        const std::uint64_t run0 = e().screenRun();
        Trace tr = run(*this, t->handle());
        ASSERT_EQ(ran.size(), 1u) << c.when;
        EXPECT_EQ(ran[0] - born, static_cast<std::uint64_t>(c.frame)) << c.when;
        // The ripple lasts 14 frames in both cases: running the action at once does not cut it
        // short.
        EXPECT_EQ(tr.ended, 14) << c.when;
        // An unchanged run number rules out a restart of the same screen as well as a move to
        // another.
        EXPECT_EQ(e().screenRun(), run0) << c.when;
    }
}

TEST_F(TransitionTest, LaunchRoutinesStartWhereTheFingerIsAndClearTheListPosition) {
    using Launch = std::function<void(Engine&, int)>;
    struct Case {
        const char* name;
        bool clearsYview;
        double x, y;  // where the transition stands
        Launch launch;
    };
    // The finger is at 120 on a view scrolled by 96, which gives x 216, while y stays 340. The two
    // slides start from the origin, and RIPPLE_TOUCH_ALLENAMENTO from the middle of a 576 by 1024
    // view, wherever the finger is.
    const Case cases[] = {
        {"MENU_TOUCH", true, 216, 340, [](Engine& e, int s) { MENU_TOUCH(e, s, kCard); }},
        {"AVVIA_ANIMA_BACK", true, 0, 0,
         [](Engine& e, int s) { AVVIA_ANIMA_BACK(e, s, kCard, "T"); }},
        {"AVVIA_ANIMA_BACK_BIG", true, 0, 0,
         [](Engine& e, int s) { AVVIA_ANIMA_BACK_BIG(e, s, kCard, "T"); }},
        {"RIPPLE_TOUCH_START", false, 216, 340,
         [](Engine& e, int s) { RIPPLE_TOUCH_START(e, s, kCard); }},
        {"RIPPLE_TOUCH_SINISTRA", false, 216, 340,
         [](Engine& e, int s) { RIPPLE_TOUCH_SINISTRA(e, s, kCard); }},
        {"RIPPLE_TOUCH_ALLENAMENTO", false, 288, 512,
         [](Engine& e, int s) { RIPPLE_TOUCH_ALLENAMENTO(e, s, kCard); }},
        {"APRI_CON_OVERLAY", false, 216, 340,
         [](Engine& e, int s) { APRI_CON_OVERLAY(e, s, kCard); }},
        {"TRANS_RIPPLE_SCRIPT", false, 216, 340,
         [](Engine& e, int) { TRANS_RIPPLE_SCRIPT(e, [](Engine&) {}, kCard, 0); }},
    };
    const int tall = app.addTestScreen("TALL", [](Engine&) {}, 576, 3000);
    for (const Case& c : cases) {
        e().gotoScreen(tall);
        app.step();
        // The touch point is the finger's content x and its screen y.
        e().view().x = 96;
        e().view().y = 700;
        app.press(120, 340);
        // Set to a value other than 0, so that a routine that clears it can be told from one that
        // leaves it alone.
        g().GlobalYview = 700;
        const auto before = e().live().size();
        c.launch(e(), to);
        const auto made = e().live();
        // Exactly one new object, and the checks below take the last in the list to be it.
        ASSERT_EQ(made.size(), before + 1) << c.name;
        // It has to survive the change of screen that it brings about itself.
        EXPECT_TRUE(made.back()->persistent) << c.name;
        EXPECT_EQ(made.back()->x, c.x) << c.name;
        EXPECT_EQ(made.back()->y, c.y) << c.name;
        EXPECT_EQ(g().GlobalYview, c.clearsYview ? 0 : 700) << c.name;
        app.release(120, 340);
        // Enough frames for the transition to finish, so it is not still running when the next
        // case starts.
        app.step(30);
    }
}

// A screen to look at: top bar, header band and rows, or a home card at plate y 300.
struct Scenery : Object {
    Color colore;
    std::string titolo;
    bool card;
    Scenery(Color c, std::string t, bool k) : colore(c), titolo(std::move(t)), card(k) {}
    // Takes its widths from the shell's globals, so the scene follows the same division into left
    // and right area as the transitions drawn over it.
    void drawOverlay(Canvas& c) override {
        const ShellGlobals& g = global(*this);
        c.rect(0, 0, g.Larghezza, 79, Color{40, 40, 40});
        if (card) {
            // The coloured part ends at 450, the height at which the "card" shot creates its
            // transition, so the animation grows out of the card drawn here.
            c.rect(25, 300, g.AreaSinistra - 25, 450, colore);
            c.rect(25, 450, g.AreaSinistra - 25, 550, kWhite);
            TextStyle t;
            t.font = "FontTesto";
            c.text(45, 471, titolo, t);
            return;
        }
        c.rect(0, 79, g.AreaSinistra, 150, colore);
        TextStyle h;
        h.font = "OpenSans14bold";
        h.color = kWhite;
        h.valign = VAlign::Middle;
        c.text(90, 114, titolo, h);
        // Rows are 80 high and 100 apart; the last one runs from 870 to 950.
        for (int i = 0; i < 8; ++i) {
            const double top = 170 + i * 100;
            c.rect(20, top, g.AreaSinistra - 20, top + 80, Color{225, 225, 225});
            c.text(40, top + 25, titolo + " " + std::to_string(i + 1), TextStyle{});
        }
        c.rect(g.AreaSinistra, 79, g.Larghezza, g.Altezza, Color{67, 67, 67});
    }
};

// Strips of the transitions, frame by frame at a quarter of their size, for a person to
// look at; written only when FORTIVO_SHOT_DIR names a folder.
TEST(TransitionShots, WritesAStripPerTransition) {
    const std::string folder = test::picture_folder("FORTIVO_SHOT_DIR", "shots");
    const char* dir = folder.c_str();
    std::filesystem::create_directories(dir);
    test::TestApp app{test::TestOptions{.startApp = false}};
    Engine& e = app.engine();
    // The app's own canvas is set aside while the real one takes its place, and is put back at the
    // end.
    auto recording = std::move(app.services().canvas);
    auto owned = std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, [](const std::string&) {});
    // Ownership passes to the services on the next line. This pointer is good until the canvas is
    // replaced again, so the loop below must be done with it by then.
    SdlCanvas* sdl = owned.get();
    app.services().canvas = std::move(owned);

    const Color blue{11, 155, 212}, orange{230, 120, 30};
    const int from = app.addTestScreen(
        "FROM", [blue](Engine& en) { en.create<Scenery>(0, 0, blue, "Lista", false); });
    const int card = app.addTestScreen(
        "CARD", [orange](Engine& en) { en.create<Scenery>(0, 0, orange, "Programma", true); });
    const int to = app.addTestScreen(
        "TO", [orange](Engine& en) { en.create<Scenery>(0, 0, orange, "Dettaglio", false); });
    e.start(from);
    app.step();

    struct Shot {
        const char* name;
        int screen;
        // Returns a handle because the loop goes on stepping until the transition no longer
        // exists.
        std::function<Handle(Engine&)> launch;
    };
    const Shot shots[] = {
        {"ripple", from,
         [&](Engine& en) {
             RIPPLE_TOUCH_START(en, to, orange);
             // The newest object is last in the list, so this must directly follow the launch,
             // before anything else is created.
             return en.live().back()->handle();
         }},
        {"sheet", from,
         [&](Engine& en) {
             APRI_CON_OVERLAY(en, to, Color{88, 193, 182});
             return en.live().back()->handle();
         }},
        {"back", from,
         [&](Engine& en) {
             AVVIA_ANIMA_BACK(en, to, blue, "Lista");
             return en.live().back()->handle();
         }},
        {"card", card,
         [&](Engine& en) {
             auto* t = en.create<ANIMA_AREA_SINISTRA>(25, 450);
             t->Stanza = to;
             t->ColoreRettangoloA = orange;
             t->TestoPrincipale = "Programma";
             t->SottoTesto = "30 giorni";
             return t->handle();
         }},
    };
    // A quarter of 576 by 1024.
    constexpr int kW = 144, kH = 256;
    for (const Shot& s : shots) {
        e.gotoScreen(s.screen);
        app.step();
        // Leaves a touch at a known point, which the ripple and the sheet then start from.
        app.tap(150, 420);
        const Handle h = s.launch(e);
        std::vector<SDL_Surface*> frames;
        // The handle is checked before the step, so a transition that ends within 24 frames also
        // gives a last picture of the new screen without it.
        for (int f = 1; f <= 24 && e.find(h); ++f) {
            app.step();
            SDL_Surface* small =
                SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_BlitScaled(sdl->surface(), nullptr, small, nullptr);
            frames.push_back(small);
            sdl->savePng((std::filesystem::path(dir) /
                          (std::string(s.name) + "_" + std::to_string(f) + ".png"))
                             .string());
        }
        // As wide as the frames that were taken: 12 of them make 1728.
        SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, kW * static_cast<int>(frames.size()),
                                                            kH, 32, SDL_PIXELFORMAT_ARGB8888);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Frame i starts at i times 144, so the frames stand side by side in the order of
            // time.
            SDL_Rect at{static_cast<int>(i) * kW, 0, kW, kH};
            SDL_BlitSurface(frames[i], nullptr, strip, &at);
            // The vector holds plain pointers and frees nothing, so each surface is released once
            // it has been copied.
            SDL_FreeSurface(frames[i]);
        }
        const auto path = std::filesystem::path(dir) / (std::string(s.name) + "_strip.png");
        EXPECT_EQ(IMG_SavePNG(strip, path.string().c_str()), 0) << s.name;
        SDL_FreeSurface(strip);
    }
    // This destroys the SDL canvas, so it has to stay after the last use of sdl.
    app.services().canvas = std::move(recording);
}

}  // namespace
}  // namespace fortivo
