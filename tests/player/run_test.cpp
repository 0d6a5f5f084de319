/*
 * Plays workouts frame by frame through the player's screens and checks which screen follows
 * which, the entry and cycle numbers kept on the way, and the exact frame of ticks, curtains and
 * endings. A Giro is built from a list of entries and a cycle count, then stepped, tapped or
 * played, and the results are read from the shared globals, the live widgets and the test canvas
 * and audio, which log what was drawn and spoken. Other tests drive a bare TestApp with a small
 * screen of their own or with the shipped content. The counts are exact, so each step and tap made
 * before a measurement is part of it: a tap costs two frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/globals.hpp"
#include "platform/ini_file.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "player/BARRA_COMANDI.hpp"
#include "player/ESECUZIONE.hpp"
#include "player/PREPARATI.hpp"
#include "player/SKIP_ESERCIZIO.hpp"
#include "player/countdowns.hpp"
#include "player/player.hpp"
#include "player/run_rules.hpp"
#include "programmes/programmes.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "shell/widgets/text_fit.hpp"
#include "player/workout_fixture.hpp"
#include "support/data_listing.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

namespace fs = std::filesystem;
using test::Entry;
using test::Giro;
using test::kNoPicture;
using test::kPlain;
using test::kSplit;
using test::TempDir;
using test::TestApp;
using test::TestOptions;
using test::Visit;

// ---- The rules, without a screen

TEST(RunRules, SuccessorAndAdvanceThroughCycles) {
    // The first row of fields is the position before the step, the rest what successore must
    // answer: the screen to open, then the entry and cycle numbers to store.
    struct Case {
        int n, T, cicli, ciclo;
        Screen stanza;
        int nDopo, cicloDopo;
    };
    // The third row down shows that a count of 1 behaves like 0. In the fourth, entry 3 of 3 in
    // cycle 1 of 2 gives entry 0 in cycle 2, not entry 1: the number is raised by avanza
    // afterwards, so 0 is what makes the next entry come out as 1.
    const Case kCases[] = {
        {1, 3, 0, 1, Screen::PREPARATI, 1, 1},  // more entries follow
        {3, 3, 0, 1, Screen::FINALE, 3, 1},     // the last entry, no cycles
        {3, 3, 1, 1, Screen::FINALE, 3, 1},     // one cycle is no cycles
        {3, 3, 2, 1, Screen::PREPARATI, 0, 2},  // the last entry of cycle 1 of 2
        {3, 3, 2, 2, Screen::FINALE, 3, 1},     // the last entry of the last cycle
        {2, 3, 2, 2, Screen::PREPARATI, 2, 2},
    };
    for (const Case& c : kCases) {
        const Successore s = successore(c.n, c.T, c.cicli, c.ciclo);
        EXPECT_EQ(s.stanza, c.stanza) << c.n << "/" << c.T << " cycle " << c.ciclo;
        EXPECT_EQ(s.n, c.nDopo);
        EXPECT_EQ(s.ciclo, c.cicloDopo);
    }
    // Example with three entries: 0 gives 1, 2 gives 3, and 3 wraps round to 1 instead of running
    // past the total.
    EXPECT_EQ(avanza(0, 3), 1);  // after the last entry of a cycle another follows
    EXPECT_EQ(avanza(2, 3), 3);
    EXPECT_EQ(avanza(3, 3), 1);
    EXPECT_EQ(dopo_preparati(true), Screen::ESECUZIONE_DX);
}

// Short names for the tables of expected visits below. A local constant of the same name in the
// pause test hides the first one there.
constexpr Screen P = Screen::PREPARATI, E = Screen::ESECUZIONE, DX = Screen::ESECUZIONE_DX,
                 SX = Screen::ESECUZIONE_SX, F = Screen::FINALE;

// Each visit is a screen with the entry and cycle numbers stored while it is up. The numbers
// already belong to what comes next on a cycle's last execution: with three entries and two cycles
// it reads entry 0, cycle 2 at the end of the first cycle, and entry 3, cycle 1 at the end of the
// second.
TEST(WorkoutRun, ScreensAndStateThroughPlainSplitAndCyclicDays) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        int cicli;
        std::vector<Visit> expected;
    };
    // The numbers after an entry's id are its rest, its timed length and its counted target. A
    // rest of 0 leaves no get-ready visit in the list, and a split gives two execution visits with
    // the same entry number.
    const Case kCases[] = {
        {"one plain", {{}}, 0, {{P, 1, 1}, {E, 1, 1}, {F, 1, 1}}},
        {"one split", {{kSplit}}, 0, {{P, 1, 1}, {DX, 1, 1}, {SX, 1, 1}, {F, 1, 1}}},
        {"one cycle is none", {{}, {}}, 1, {{P, 1, 1}, {E, 1, 1}, {P, 2, 1}, {E, 2, 1}, {F, 1, 1}}},
        {"three entries, two cycles", {{}, {}, {}}, 2,
         {{P, 1, 1}, {E, 1, 1}, {P, 2, 1}, {E, 2, 1}, {P, 3, 1}, {E, 0, 2},
          {P, 1, 2}, {E, 1, 2}, {P, 2, 2}, {E, 2, 2}, {P, 3, 2}, {E, 3, 1}, {F, 1, 1}}},
        {"no rest goes straight on", {{kPlain, 0}, {kSplit, 0}}, 0,
         {{E, 1, 1}, {DX, 2, 1}, {SX, 2, 1}, {F, 1, 1}}},  // each 42 hands on unseen
        {"counted target of 0", {{kPlain, 1, 0, 0}}, 0, {{P, 1, 1}, {E, 1, 1}, {F, 1, 1}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Giro r(c.entries, c.cicli);
        bool drewGetReady = false;
        const auto seen = r.play(3000, [&](Giro& run) {
            drewGetReady = drewGetReady || run.app.canvas().drewText("GET READY");
        });
        EXPECT_EQ(seen, c.expected);
        // The cycle must be back at 1 after the finish, or the next workout would begin in the
        // middle of its cycles.
        EXPECT_EQ(r.g().GlobalCicloCorrente, 1);
        if (c.entries[0].R == 0) {
            // The first get-ready screen handed on before anything of it was drawn.
            Giro again(c.entries, c.cicli);
            again.app.step();
            EXPECT_FALSE(again.app.canvas().drewText("GET READY"));
            EXPECT_EQ(again.screen(), E);
        }
    }
}

TEST(WorkoutRun, AGuidePageWaitsForStartAlone) {
    // A rest of -1 makes the guide page. It builds no countdown, no Skip and no Increase Rest, so
    // 600 frames pass without a change and START is the one way on, to the right side first for a
    // split.
    for (int id : {kPlain, kSplit}) {
        Giro r({{id, -1}});
        r.app.step(600);
        EXPECT_EQ(r.screen(), P);
        EXPECT_GE(r.app.audio().prepares(), 1);  // the sound readied before the first clip
        EXPECT_EQ(r.app.first<SKIP_ESERCIZIO>(), nullptr);
        EXPECT_EQ(r.app.first<AUMENTA_PAUSA>(), nullptr);
        EXPECT_EQ(r.app.first<TIMER_PREPARATI>(), nullptr);
        EXPECT_TRUE(r.app.canvas().drewText("GUIDE:"));
        r.tapStart();
        r.app.step(12);
        EXPECT_EQ(r.screen(), id == kSplit ? DX : E);
    }
}

TEST(WorkoutRun, AnEntryWithoutPictureCountsNothingAndEndsBySkip) {
    // Five repetitions are asked and no timed length is given, yet 900 frames leave the count at 0
    // and the screen in place: without a picture nothing moves the counter, so Skip has to end the
    // entry.
    Giro r({{kNoPicture, 1, 0, 5}});
    r.app.step(50);
    ASSERT_EQ(r.screen(), E);
    r.app.step(900);
    EXPECT_EQ(r.screen(), E);
    EXPECT_EQ(r.g().GlobalRipetizioniEffettuate, 0);
    r.tapSkip();
    r.app.step(12);
    EXPECT_EQ(r.screen(), F);
}

TEST(WorkoutRun, SkipDuringTheLeavingRippleStartsNoSecondTransition) {
    Giro r({Entry{}, Entry{}});
    // stepToRipple returns the frames it took, so a value above 0 means the ripple was reached.
    // The Skip that follows falls between the request and the change of screen.
    ASSERT_GT(r.stepToRipple(), 0);
    r.tapSkip();
    EXPECT_EQ(r.app.engine().count<ANIMA_RIPPLE_START>(), 1);
    const auto seen = r.play(20);
    // The get-ready screen is still up when play begins, so it is the first visit. A second
    // transition would show as one more visit after the execution.
    EXPECT_EQ(seen, (std::vector<Visit>{{P, 1, 1}, {E, 1, 1}}));
}

TEST(WorkoutRun, SkipOnTheRightSideGoesToTheLeftWithoutCurtain) {
    Giro r({{kSplit, 1, 20}});
    r.app.step(50);
    ASSERT_EQ(r.screen(), DX);
    // The log is emptied here so that the "via_en" found below can only come from the Skip.
    r.app.audio().clear();
    r.tapSkip();
    auto* dx = r.app.first<ESECUZIONE_DX>();
    ASSERT_NE(dx, nullptr);
    // Skip passes over the switch-side countdown: the curtain flag stays 0, while Passato and the
    // go cue are set at once.
    EXPECT_EQ(dx->SiparioCambiaLato, 0);
    EXPECT_EQ(dx->Passato, 1);
    EXPECT_TRUE(r.app.audio().played("via_en"));
    r.app.step(12);
    EXPECT_EQ(r.screen(), SX);
    // Both sides belong to one entry, so the number must not move between them.
    EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
}

// ---- Leaving

TEST(LeaveDialog, YesDuringTheLastEntryOfCycleOneReturnsToTheDayAtTheStart) {
    Giro r({{}, {kPlain, 1, 20}}, 2);
    // Entry number 0 on an execution screen marks the last entry of cycle 1, when the stored cycle
    // is already 2. Leaving from here is the hard case, since neither number holds its starting
    // value and both must return to 1.
    r.app.stepUntil([&] { return r.screen() == E && r.g().GlobalNumeroEsercizio == 0; }, 400);
    ASSERT_EQ(r.screen(), E);
    ASSERT_EQ(r.g().GlobalCicloCorrente, 2);
    r.tapExit();
    ASSERT_NE(r.app.first<VUOI_ABBANDONARE>(), nullptr);
    r.app.tap(r.g().Larghezza / 2, VUOI_ABBANDONARE::kSiY + 40);
    EXPECT_EQ(r.screen(), Screen::MAIN_GIORNO_PROGRAMMA);
    EXPECT_EQ(r.g().GlobalNumeroEsercizio, 1);
    EXPECT_EQ(r.g().GlobalCicloCorrente, 1);
    // The dialog sets this gate while it is up. If leaving did not clear it, Skip and Increase
    // Rest would stay dead in the next run.
    EXPECT_EQ(r.g().Disattivato, 0);
}

TEST(LeaveDialog, BackIsNoAndTheBarAnswersNothingElseUnderIt) {
    Giro r({{kPlain, 1, 20}});
    r.app.step(50);
    ASSERT_EQ(r.screen(), E);
    r.tapExit();
    auto* timer = r.app.first<TIMER_ESECUZIONE>();
    // Read once the dialog is up. The five taps below take two frames each, so an unchanged value
    // shows that the countdown stands still and is not just slow.
    const int frozenAt = timer->timer;
    auto* bar = r.app.first<BARRA_COMANDI>();
    // EXIT again, PAUSE and the three switches: nothing opens, nothing is written.
    for (double x : {bar->esciX() + 20, bar->pausaX() + 20, 40.0, 110.0, 180.0}) r.app.tap(x, 975);
    EXPECT_EQ(r.app.engine().count<VUOI_ABBANDONARE>(), 1);
    EXPECT_EQ(r.app.first<PAUSA_RESTART>(), nullptr);
    EXPECT_EQ(r.g().StatoMusica, 1);
    EXPECT_EQ(r.g().StatoRespiro, 1);
    EXPECT_EQ(r.g().StatoVoce, 1);
    // A switch writes the settings file as soon as it is tapped, so the missing file proves that
    // none of the three taps got through.
    EXPECT_FALSE(r.app.fileExists(r.g().IniPrincipale));
    EXPECT_EQ(timer->timer, frozenAt);
    r.app.back();  // the countdown steps again in the same frame
    EXPECT_EQ(r.app.first<VUOI_ABBANDONARE>(), nullptr);
    EXPECT_EQ(r.screen(), E);
    EXPECT_EQ(timer->timer, frozenAt - 1);
    EXPECT_EQ(r.g().Disattivato, 0);
}

// Every way a phase ends starts the centre ripple; EXIT in its window asks first.
enum class Fine { Tempo, Inizio, Skip, Start };
// One row per way of ending a phase, shared by the three tests that look at the window between the
// ripple's request and the change of screen.
struct FineDiFase {
    const char* name;
    std::vector<Entry> entries;
    Screen fase;       // the phase whose end is asked
    Fine come;
    Screen successore;
};
// Lengths of 2 let time end the phase quickly; lengths of 20 keep time from ending it before START
// or Skip does. An empty second entry makes the successor a get-ready screen, and without one it
// is the finish, except where the right side hands on to the left.
const FineDiFase kFiniDiFase[] = {
    {"rest end", {{kPlain, 1, 20}}, P, Fine::Inizio, E},
    {"guide START", {{kPlain, -1, 20}}, P, Fine::Start, E},
    {"timed", {{kPlain, 1, 2}, {}}, E, Fine::Tempo, P},
    {"counted", {{kPlain, 1, 0, 2}, {}}, E, Fine::Tempo, P},
    {"Skip", {{kPlain, 1, 20}, {}}, E, Fine::Skip, P},
    {"last entry", {{kPlain, 1, 2}}, E, Fine::Tempo, F},
    {"right side", {{kSplit, 1, 2}}, DX, Fine::Tempo, SX},
    {"left side", {{kSplit, 1, 2}, {}}, SX, Fine::Tempo, P},
};

// Runs to the frame after the phase `c.fase` asked for its ripple.
void fino_alla_fine(Giro& r, const FineDiFase& c) {
    // The run begins on the get-ready screen, so its first ripple is already the one wanted and
    // there is no earlier phase to step through.
    if (c.come == Fine::Inizio) {
        ASSERT_GT(r.stepToRipple(), 0);
        return;
    }
    r.app.stepToScreen(c.fase, 400);
    ASSERT_EQ(r.screen(), c.fase);
    r.app.step(5);
    // The ripple of the previous phase may still be fading over this one. Noting the ripples
    // present now lets rippleSince tell the new request from that leftover.
    const auto before = r.ripples();
    if (c.come == Fine::Start) r.tapStart();
    if (c.come == Fine::Skip) r.tapSkip();
    if (c.come == Fine::Tempo) {
        ASSERT_GT(r.stepToRipple(), 0);
    }
    ASSERT_TRUE(r.rippleSince(before));
    // The callers depend on this: the ripple has been asked for but the old phase is still on
    // screen. One more change here and EXIT would be tapped on the successor instead.
    ASSERT_EQ(r.screen(), c.fase);
}

// Cuts the analytics section out of the folder listing, so that events logged while leaving do not
// count as workout records. The section runs from its own "== " header to the next one, or to the
// end if it is last. The search starts 3 characters on to pass its own marker: a header at 100 and
// the next at 180 erase 80 characters.
std::string listing_without_analytics(const fs::path& dir) {
    std::string l = test::data_listing(dir);
    const auto at = l.find("== analytics.log");
    if (at == std::string::npos) return l;
    const auto next = l.find("== ", at + 3);
    return l.erase(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST(LeaveDialog, YesRightAfterAPhaseEndLeavesAndRecordsNothing) {
    for (const FineDiFase& c : kFiniDiFase) {
        SCOPED_TRACE(c.name);
        Giro r(c.entries);
        fino_alla_fine(r, c);
        // Taken after the phase has ended but before EXIT, so whatever the ending itself wrote is
        // in both listings and only the leaving is compared.
        const std::string before = listing_without_analytics(r.app.dataDir());
        r.tapExit();
        ASSERT_NE(r.app.first<VUOI_ABBANDONARE>(), nullptr);
        r.app.tap(r.g().Larghezza / 2, VUOI_ABBANDONARE::kSiY + 40);
        const auto seen = r.play(200);
        EXPECT_EQ(seen, (std::vector<Visit>{{Screen::MAIN_GIORNO_PROGRAMMA, 1, 1}}));
        // The ripple already asked for must go with the run. If it survived, it would still carry
        // the user to the phase's successor after the YES.
        EXPECT_EQ(r.app.engine().count<ANIMA_RIPPLE_START>(), 0);
        EXPECT_EQ(r.g().NumeroAllenamenti, 0);
        EXPECT_EQ(listing_without_analytics(r.app.dataDir()), before);
    }
}

TEST(LeaveDialog, NoOrBackRightAfterAPhaseEndGoesOnToItsSuccessor) {
    for (const FineDiFase& c : kFiniDiFase) {
        for (bool back : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (back ? " back" : " NO"));
            Giro r(c.entries);
            fino_alla_fine(r, c);
            r.tapExit();
            ASSERT_NE(r.app.first<VUOI_ABBANDONARE>(), nullptr);
            // Much longer than the 12 frames that are enough for the change once the dialog
            // closes, so staying on the phase shows that the ripple is held and not merely late.
            r.app.step(30);
            EXPECT_EQ(r.screen(), c.fase);  // asking holds the ripple
            if (back) r.app.back();
            else r.app.tap(r.g().Larghezza / 2, VUOI_ABBANDONARE::kNoY + 40);
            EXPECT_EQ(r.app.first<VUOI_ABBANDONARE>(), nullptr);
            r.app.step(12);
            EXPECT_EQ(r.screen(), c.successore);
        }
    }
}

TEST(WorkoutRun, EveryPhaseEndsWithItsRippleFadingOverTheSuccessor) {
    for (const FineDiFase& c : kFiniDiFase) {
        SCOPED_TRACE(c.name);
        Giro r(c.entries);
        fino_alla_fine(r, c);
        // Kept as a handle because the ripple outlives one screen and then disappears: find
        // answers nullptr once it is gone, where a stored pointer would dangle.
        const Handle ripple = r.ripples().back();
        int f = 0;
        // Stops on the very frame of the change, with 20 as a bound so that a lost transition
        // fails the check below instead of looping for ever.
        while (r.screen() == c.fase && f < 20) {
            r.app.step();
            ++f;
        }
        EXPECT_EQ(r.screen(), c.successore);
        auto* over = r.app.engine().find(ripple);
        ASSERT_NE(over, nullptr);  // the change was the ripple's own
        r.app.step(30);
        EXPECT_EQ(r.app.engine().find(ripple), nullptr);  // and it has faded
    }
}

// ---- Frame-exact timing

TEST(Countdown, ATenSecondRestShowsTenTicksEvery31FramesAndEndsAt288) {
    Giro r({{kPlain, 10, 5}});
    auto* timer = r.app.first<TIMER_PREPARATI>();
    ASSERT_NE(timer, nullptr);
    std::vector<int> ticks;
    int shown = -1, ended = -1;
    // The log is emptied before each step, so a "clock" found after it belongs to that frame
    // alone. The ticks fall on 16 + 31k: nine of them up to 264, since the next would be frame
    // 295, after the rest has ended on 288.
    for (int f = 1; f <= 300 && ended < 0; ++f) {
        r.app.audio().clear();
        r.app.step();
        if (f == 1) shown = r.g().GlobalSecondoCorrente;
        if (r.app.audio().played("clock")) ticks.push_back(f);
        if (r.app.engine().exists<ANIMA_RIPPLE_START>()) ended = f;  // the run's first ripple
    }
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(ticks, (std::vector<int>{16, 47, 78, 109, 140, 171, 202, 233, 264}));
    // 14 frames left read as 0 on frame 287; the controller, stepped first, sees it on 288.
    EXPECT_EQ(ended, 288);
}

// On the real canvas the tip band holds only its own greys and its white text: the rest figure
// and its floor line stand above it, neither crossing the warning nor hidden under the band.
TEST(Countdown, TheIncreaseRestTipAndTheFigureKeepApart) {
    // Two display heights, because the visible area, and with it the place of the figure against
    // the tip band, depends on the shape of the screen.
    for (const Size display : {Size{1080, 2340}, Size{1080, 1920}}) {
        test::TestOptions o;
        o.system = SystemProfile::Android;
        o.display = display;
        Giro r({{kPlain, 10, 5}}, 0, o);
        // The recording canvas keeps calls and not pixels, so the real one takes its place before
        // the next frame is drawn, and its surface can be read.
        r.app.services().canvas = std::make_unique<SdlCanvas>(FORTIVO_ASSETS_DIR, nullptr);
        r.app.step(2);
        r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
        ASSERT_EQ(r.app.first<AUMENTA_PAUSA>()->VisualizzaTip, 1);
        for (int f = 0; f < 40; ++f) {
            r.app.step();
            SDL_Surface* s = static_cast<SdlCanvas&>(r.app.engine().canvas()).surface();
            ASSERT_NE(s, nullptr);
            int colorati = 0;
            // SDL asks for the lock before the pixels of some surfaces may be touched; it must be
            // released again before the next frame draws on them.
            SDL_LockSurface(s);
            for (int y = 1024 - 200; y < 1024 - 100; ++y)
                for (int x = 0; x < s->w; ++x) {
                    // Zeroed first because a format with fewer than 4 bytes per pixel fills only
                    // part of it. The copy finds each row by the pitch, as rows may be padded
                    // beyond the width.
                    Uint32 v = 0;
                    std::memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                                s->format->BytesPerPixel);
                    Uint8 cr, cg, cb;
                    SDL_GetRGB(v, s->format, &cr, &cg, &cb);
                    // A grey has nearly equal channels, so a spread above 4 counts as colour: 120,
                    // 120, 123 spreads 3 and passes, 200, 40, 40 spreads 160 and is counted. The
                    // small margin absorbs rounding in blends.
                    colorati += std::max({cr, cg, cb}) - std::min({cr, cg, cb}) > 4;
                }
            SDL_UnlockSurface(s);
            EXPECT_EQ(colorati, 0) << display.h << " frame " << f;
        }
    }
}

TEST(Countdown, IncreaseRestAddsTenSecondsAPressAndTheTipShowsFromTheFirst) {
    Giro r({{kPlain, 10, 5}});
    r.app.step(2);
    auto* aumenta = r.app.first<AUMENTA_PAUSA>();
    EXPECT_FALSE(r.app.canvas().drewText("effectiveness"));
    // Each press is worth 300 frames, ten seconds at 30 frames a second.
    r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
    EXPECT_TRUE(r.app.canvas().drewText("effectiveness"));
    EXPECT_EQ(aumenta->VisualizzaTip, 1);
    r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
    r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
    // Frames 1 and 2, then three taps of two frames each: 8 frames counted, 900 added.
    EXPECT_EQ(r.app.first<TIMER_PREPARATI>()->timer, 300 - 8 + 900);
    // The end moves by exactly what was added: 288 frames for the plain rest, plus 900, less the 8
    // already spent, leaves 1180.
    EXPECT_EQ(r.stepToRipple(), 288 + 900 - 8);
}

TEST(Countdown, TimeAddedAfterTheEndIsDiscardedAndZeroSecondsNeverTick) {
    TestApp app(TestOptions{.startApp = false});
    ShellGlobals& g = global(app.engine());
    TIMER_PREPARATI* rest = nullptr;
    // The screen's builder fills `rest` when the engine starts, so the pointer is usable only
    // after start().
    const int s = app.addTestScreen("T", [&rest](Engine& e) {
        rest = e.create<TIMER_PREPARATI>(0, 0);
        rest->SecondiPausa = 1;
        e.create<TIMER_ESECUZIONE>(0, 0);  // its length left at 0
    });
    // A value neither timer would publish, so that a 0 read later must have been written by one of
    // them.
    g.GlobalSecondoCorrente = 9;
    app.engine().start(s);
    app.step(31);
    // One second is 30 frames, so 31 steps take the timer below zero. Time added from then on is
    // thrown away: the next step puts the timer at 0 instead of counting the extra frames down.
    ASSERT_LT(rest->timer, 0);
    rest->timer += AUMENTA_PAUSA::kFrameAggiunti;
    app.step();
    EXPECT_EQ(rest->timer, 0);
    app.step();
    EXPECT_EQ(g.GlobalSecondoCorrente, 0);

    // A length of 0 publishes 0 once, one frame after creation, and never counts or ticks.
    TestApp zero(TestOptions{.startApp = false});
    ShellGlobals& z = global(zero.engine());
    const int t = zero.addTestScreen("T", [](Engine& e) { e.create<TIMER_ESECUZIONE>(0, 0); });
    z.GlobalSecondoCorrente = 9;
    zero.engine().start(t);
    zero.step();
    EXPECT_EQ(z.GlobalSecondoCorrente, 0);
    // Overwritten by hand to catch a second write: 40 frames later the 5 must still be there, as
    // the 0 is published once only.
    z.GlobalSecondoCorrente = 5;
    zero.step(40);
    EXPECT_EQ(z.GlobalSecondoCorrente, 5);
    EXPECT_FALSE(zero.audio().played("clock"));
}

TEST(Curtain, FourForAFrameThenThreeTwoOneAndGoAt91) {
    Giro r({{kSplit, 1, 2}});
    r.app.step(40);
    ASSERT_EQ(r.screen(), DX);
    auto* dx = r.app.first<ESECUZIONE_DX>();
    int e = 0;
    // The curtain falls when the timed right side runs out. The frame on which its flag is first
    // seen is frame 0 for the counts below.
    while (dx->SiparioCambiaLato == 0 && e < 200) {
        r.app.step();
        ++e;
    }
    ASSERT_EQ(dx->SiparioCambiaLato, 1);
    EXPECT_EQ(r.app.engine().count<ANIMAZIONE>(), 0);
    EXPECT_EQ(dx->TimeCambiaLato, 4);
    r.app.step();
    // The label at 0.8 of the bold font, a readable size.
    const auto label = r.app.canvas().find("text", "Switch Side");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_DOUBLE_EQ(label[0].text.yscale, 0.8);
    EXPECT_GE(label[0].text.yscale * r.app.canvas().fontSize(label[0].text.font), TestoLeggibileH);
    std::vector<int> shown;
    r.app.audio().clear();
    shown.push_back(dx->TimeCambiaLato);
    // The reading of frame 1 is already stored, so the list ends with 90 values: 3 on frames 1 to
    // 30, 2 on 31 to 60 and 1 on 61 to 90. The 4 was visible on frame 0 only, and the go cue
    // belongs to frame 91.
    for (int f = 2; f <= 90; ++f) {
        r.app.step();
        shown.push_back(dx->TimeCambiaLato);
    }
    EXPECT_EQ(shown.front(), 3);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 3), 30);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 2), 30);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 30);
    EXPECT_DOUBLE_EQ(dx->AlfaSipario, 1);
    EXPECT_FALSE(r.app.audio().played("via_en"));
    const auto before = r.ripples();
    r.app.step();  // e + 91
    EXPECT_TRUE(r.app.audio().played("via_en"));
    EXPECT_TRUE(r.rippleSince(before));
}

TEST(Counter, ShowsTheTargetDuringTheLeavingRipple) {
    Giro r({{kPlain, 1, 0, 3}});
    ASSERT_GT(r.stepToRipple(), 0);  // the rest
    r.app.step(12);
    ASSERT_EQ(r.screen(), E);
    const auto before = r.ripples();
    // Set past the target by hand. The phase ends on the next step, and the figure drawn while the
    // ripple leaves is held at the target: 3/3, not 5/3.
    r.g().GlobalRipetizioniEffettuate = 5;  // more than the target
    r.app.step();
    EXPECT_TRUE(r.rippleSince(before));
    r.app.step(3);
    EXPECT_TRUE(r.app.canvas().drewText("3/3"));
}

TEST(SkipTool, EachPlayerWidgetBringsOneAndTheyStayWhenDeveloperModeGoesOff) {
    for (int debug : {0, 1}) {
        SCOPED_TRACE(debug);
        TestApp app(TestOptions{.startApp = false});
        ShellGlobals& g = global(app.engine());
        // Must be set before start(), because the widgets decide while they are being created
        // whether to bring their tool. With 0 every expectation below becomes 0.
        g.GlobalDebug = debug;
        const int s = app.addTestScreen("T", [](Engine& e) {
            e.create<TIMER_PREPARATI>(0, 0)->SecondiPausa = 10;
            e.create<CONTATORE_ESECUZIONE>(0, 0)->NumeroRipetizioni = 5;
        });
        app.engine().start(s);
        app.step(2);
        EXPECT_EQ(app.engine().count<DEBUG_SALTA>(), 2 * debug);
        app.tap(200, 500);
        // Both tools lie under the same point, so one tap counts twice: 2, then 4 after the second
        // tap, although developer mode is off by then.
        EXPECT_EQ(g.GlobalRipetizioniEffettuate, 2 * debug);
        g.GlobalDebug = 0;
        app.tap(200, 500);
        EXPECT_EQ(g.GlobalRipetizioniEffettuate, 4 * debug);
        app.secondaryClick(200, 500);
        // The secondary click sets the count to 300 whatever it was; it does not add to the 4.
        EXPECT_EQ(g.GlobalRipetizioniEffettuate, debug ? 300 : 0);
    }
}

TEST(SkipTool, AReleaseInTheTop80EndsTheGetReadyCountdownAtOnceAndCountsARepetition) {
    struct Case {
        int debug;
        double y;
        bool ends;
    };
    // The top zone ends just before 80: a release at 40 ends the rest, one at 80 still counts a
    // repetition but leaves the countdown alone. Without developer mode neither happens.
    for (const Case& c : {Case{1, 40, true}, Case{1, 80, false}, Case{0, 40, false}}) {
        SCOPED_TRACE(testing::Message() << c.debug << " " << c.y);
        Giro r({{kPlain, 10, 5}}, 0, {}, c.debug);
        r.app.step(2);
        r.app.tap(200, c.y);
        EXPECT_EQ(r.g().GlobalRipetizioniEffettuate, c.debug);
        // About 284 of the 288 frames remain if the countdown runs on, so 3 and 250 separate the
        // two outcomes with room to spare.
        const int frames = r.stepToRipple();
        if (c.ends) EXPECT_LE(frames, 3);
        else EXPECT_GT(frames, 250);
    }
}

TEST(Pause, APauseOfPFramesShiftsTheEndByP) {
    // Hides the screen alias of the same name, which is why the get-ready screen is spelled out in
    // full below.
    const int P = 77;
    Giro plain({{kPlain, 3, 5}});
    const int end = plain.stepToRipple();
    Giro paused({{kPlain, 3, 5}});
    paused.app.step(20);
    paused.tapStart();  // PAUSE: opened on frame 22, everything stands from then on
    ASSERT_NE(paused.app.first<PAUSA_RESTART>(), nullptr);
    EXPECT_TRUE(paused.app.audio().state().allPaused());
    // Two frames short of the pause, because the tap that ends it takes two itself: 22 + 75 + 2 =
    // 99, which is 22 + 77.
    paused.app.step(P - 2);
    paused.app.tap(10, 10);  // anywhere: ends the pause only, on frame 22 + P
    EXPECT_EQ(paused.app.first<PAUSA_RESTART>(), nullptr);
    EXPECT_FALSE(paused.app.audio().state().allPaused());
    EXPECT_EQ(paused.screen(), Screen::PREPARATI);
    EXPECT_EQ(22 + P + paused.stepToRipple(), end + P);
}

// ---- The switches and the display

TEST(CommandBar, SwitchesAreSavedAtOnceAndReadAgainAfterARestart) {
    // Declared outside the block so that the folder outlives the first app and the second finds
    // the same files.
    TempDir data;
    TestOptions o;
    o.dataDir = data.path();
    {
        Giro r({{kPlain, 1, 20}}, 0, o);
        r.app.step(40);
        ASSERT_EQ(r.screen(), E);
        for (double x : {40.0, 110.0, 180.0}) r.app.tap(x, 975);
        EXPECT_EQ(r.g().StatoMusica, 0);
        EXPECT_EQ(r.g().StatoRespiro, 0);
        EXPECT_EQ(r.g().StatoVoce, 0);
        // Read while the first app is still running, so the values cannot come from a save made on
        // closing.
        IniFile ini(data.path() / r.g().IniPrincipale);
        EXPECT_EQ(ini.readString("InfoBase", "StatoMusica", ""), "0");
        EXPECT_EQ(ini.readString("InfoBase", "StatoRespiro", ""), "0");
        EXPECT_EQ(ini.readString("InfoBase", "StatoVoce", ""), "0");
    }
    TestApp again(o);
    again.step(10);
    const ShellGlobals& g = global(again.engine());
    EXPECT_EQ(g.StatoMusica, 0);
    EXPECT_EQ(g.StatoRespiro, 0);
    EXPECT_EQ(g.StatoVoce, 0);
}

TEST(CommandBar, VoiceOffStopsTheSoundAndRestartsTheTrack) {
    Giro r({{kPlain, 1, 20}});
    r.app.step(40);
    ASSERT_EQ(r.screen(), E);
    r.app.audio().play("E2_CONSIGLIO_A_en", 4, false);
    r.app.audio().clear();
    r.app.tap(180, 975);
    EXPECT_FALSE(r.app.audio().isPlaying("E2_CONSIGLIO_A_en"));
    // The breathing loop of the exercise starts again by itself; the track from its start.
    const auto& plays = r.app.audio().plays();
    // Searched by name and not taken from the front of the log, as the breathing loop may start
    // again before the track.
    const auto track = std::find_if(plays.begin(), plays.end(),
                                    [](const auto& p) { return p.clip == "MUSICA_TEST"; });
    ASSERT_NE(track, plays.end());
    EXPECT_TRUE(track->loop);
    EXPECT_EQ(track->priority, 1);
    EXPECT_TRUE(r.app.audio().isPlaying("MUSICA_TEST"));
    // On the get-ready screen the switches are not there.
    Giro rest({{kPlain, 5, 20}});
    rest.app.step(3);
    rest.app.tap(180, 975);
    EXPECT_EQ(rest.g().StatoVoce, 1);
}

TEST(Display, AwakeFromTheGetReadyScreenOnAndReleasedAtHome) {
    Giro r({Entry{}});
    EXPECT_TRUE(r.app.device().keepAwake());
    r.play();
    EXPECT_TRUE(r.app.device().keepAwake());
    r.app.engine().gotoScreen(Screen::MAIN_HOME);
    r.app.step(2);
    EXPECT_FALSE(r.app.device().keepAwake());
}

TEST(GetReady, PreloadsTheStripAndPlacesTheAnimation) {
    Giro r({{kSplit, 4}, {kPlain, -1}});
    // A reference to the canvas's own list, which grows as frames are stepped; a copy would stay
    // at the first picture.
    const auto& pre = r.app.canvas().preloads();
    // The first picture on creation, then one a frame: every frame at 1, then at 1.5.
    ASSERT_EQ(pre.size(), 1u);
    const int frames = r.app.canvas().frameCount("E7_ESECUZIONE_DX");
    ASSERT_GT(frames, 1);
    // More steps than the strip needs, so the exact size checked next also shows that preloading
    // stops by itself. With 10 frames the list has 20 items: 0 to 9 at scale 1, then 10 to 19 at
    // 1.5, each going through frames 0 to 9.
    r.app.step(3 * frames);
    ASSERT_EQ(pre.size(), static_cast<std::size_t>(2 * frames));
    for (int i = 0; i < 2 * frames; ++i) {
        EXPECT_EQ(pre[i].name, "E7_ESECUZIONE_DX");
        EXPECT_DOUBLE_EQ(pre[i].scale, i < frames ? 1 : 1.5);
        EXPECT_EQ(pre[i].frame, i % frames);
    }
    auto* a = r.app.first<ANIMAZIONE>();
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->y, PREPARATI::kAnimazioneRiposoY);
    EXPECT_EQ(a->lato, "dx");
    EXPECT_DOUBLE_EQ(a->xscale, 1);
}

// An exercise's strips are released when its last side ends, not between its sides.
TEST(Execution, ReleasesTheStripsWhenTheExercisesPhaseEnds) {
    Giro r({{kSplit, 1}, {kPlain, 1}});
    // Also a live reference, so `has` answers for the moment it is called during the run.
    const auto& released = r.app.canvas().released();
    auto has = [&](const std::string& n) {
        return std::find(released.begin(), released.end(), n) != released.end();
    };
    std::vector<std::pair<Screen, bool>> seen;
    r.play(3000, [&](Giro& g) {
        // Keeps only the first sight of each screen, which is when the release must or must not
        // have happened. This works because no two neighbouring screens of this run are the same.
        if (seen.empty() || seen.back().first != g.screen())
            seen.push_back({g.screen(), has("E7_ESECUZIONE_DX")});
    });
    const std::vector<std::pair<Screen, bool>> want{
        {Screen::PREPARATI, false},     {Screen::ESECUZIONE_DX, false},
        {Screen::ESECUZIONE_SX, false}, {Screen::PREPARATI, true},
        {Screen::ESECUZIONE, true}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(r.screen(), Screen::FINALE);
    EXPECT_TRUE(has("E2_ESECUZIONE"));
}

// ---- The shipped days

TEST(ShippedDays, EveryDayWithEntriesPlaysFromGetReadyToTheFinish) {
    const Content content(FORTIVO_CONTENT_DIR);
    int played = 0;
    for (const auto& f : fs::directory_iterator(fs::path(FORTIVO_CONTENT_DIR) / "PROGRAMMI")) {
        const std::string name = f.path().filename().string();
        const auto at = name.find("_GIORNO_");
        // Other files of the folder are passed over; only names with a day in them are played.
        if (at == std::string::npos) continue;
        // For a name such as INI_PROGRAMMA_P41_GIORNO_2 the prefix is 14 characters and the marker
        // stands at 17, so the code is the 3 characters P41. The day starts 8 characters after the
        // marker, and stoi stops at the first character that is not a digit.
        const std::string code = name.substr(std::string("INI_PROGRAMMA_").size(),
                                             at - std::string("INI_PROGRAMMA_").size());
        const int day = std::stoi(name.substr(at + 8));
        const DayInfo info = content.day(code, day);
        if (info.restDay()) continue;
        SCOPED_TRACE(name);
        TestApp app(TestOptions{.startApp = false, .assetPictures = true});
        app.engine().setDrawing(false);
        Globals& g = app_global(app.engine());
        // These three are set by hand because the run starts directly on the player, without
        // passing the screens where a day is chosen.
        g.GlobalProgrammaCorrente = code;
        g.GlobalGiornoCorrente = day;
        g.GlobalTotaleEsercizi = info.NumeroEsercizi;
        app.startAt(Screen::PREPARATI);
        // A first entry without a rest is already executing when startAt returns. The loop counts
        // only changes of screen, so it would miss this one.
        int executions = app.engine().onScreen(Screen::ESECUZIONE) ? 1 : 0;  // no first rest
        std::uint64_t run = app.engine().screenRun();
        for (int i = 0; i < 200000 && !app.engine().onScreen(Screen::FINALE); ++i) {
            // A guide page waits for START.
            if (auto* p = app.first<PREPARATI>(); p && p->Attesa == -1 && p->Passato == 0) {
                auto* bar = app.first<BARRA_COMANDI>();
                app.tap(bar->pausaX() + 20, 970);
            }
            app.step();
            // Compares the run number and not the screen, since an entry without a rest follows
            // another on the same kind of screen. A split is counted on its left side alone, so it
            // adds one: eight entries in two cycles make 16.
            if (app.engine().screenRun() != run) {
                run = app.engine().screenRun();
                if (app.engine().onScreen(Screen::ESECUZIONE) || app.engine().onScreen(Screen::ESECUZIONE_SX))
                    ++executions;
            }
        }
        EXPECT_TRUE(app.engine().onScreen(Screen::FINALE))
            << app.screenName() << " entry " << g.GlobalNumeroEsercizio;
        EXPECT_EQ(executions, info.NumeroEsercizi * info.cycles());
        EXPECT_EQ(g.GlobalNumeroEsercizio, 1);
        EXPECT_EQ(g.GlobalCicloCorrente, 1);
        ++played;
    }
    // Guards against an empty or misread folder, which would pass without playing anything. It has
    // to follow the number of shipped days that have entries.
    EXPECT_EQ(played, 25);
}

// Skip and Increase Rest act only while taps are on and no dialog covers the run.
TEST(Countdown, SkipAndIncreaseRestDoNothingWhileTheTapGatesAreShut) {
    struct Case {
        const char* name;
        std::function<void(Giro&)> shut;
    };
    // The first two rows shut one gate each by hand; the third does it as a user would, through
    // EXIT.
    const Case kCases[] = {
        {"taps off", [](Giro& r) { r.g().PulsantiAttivi = 0; }},
        {"a dialog up", [](Giro& r) { r.g().Disattivato = 1; }},
        {"the leave dialog", [](Giro& r) {
             r.tapExit();
             r.app.step(2);
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Giro r({{kPlain, 10, 5}, {kPlain, 10, 5}});
        r.app.step(2);
        c.shut(r);
        r.app.tap(100, PREPARATI::kAumentaPausaY + 30);
        EXPECT_EQ(r.app.first<AUMENTA_PAUSA>()->VisualizzaTip, 0);
        // The rest starts at 300 frames, so a press that got through would show close to 600 here.
        EXPECT_LE(r.app.first<TIMER_PREPARATI>()->timer, 300);
        r.tapSkip();
        r.app.step(5);
        EXPECT_EQ(r.screen(), P);
        // The screen alone would not be enough: a Skip that had been accepted might still be
        // waiting behind its ripple.
        EXPECT_TRUE(r.ripples().empty());
    }
}

}  // namespace
}  // namespace fortivo
