/*
 * Drives the end of a workout through a running test app and checks what is stored, drawn and
 * opened next. A fixture writes small programme files into a temporary content folder, opens the
 * finish screen for one element and reads results back from the settings file, the calorie store
 * and the shell globals. A derived fixture opens the repeat and cool-down sheets directly.
 * Globals, settings and programme files have to be prepared before the screen opens, because one
 * frame after opening the totals are already recorded and, with no calories, the way out has
 * already begun.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ini_file.hpp"
#include "platform/protected_store.hpp"
#include "player/FINALE.hpp"
#include "player/RIPETI_ALLENAMENTO.hpp"
#include "programmes/programmes.hpp"
#include "settings/PUSH_NOTIFICATION.hpp"
#include "shell/globals.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// An app over a content folder of its own, on the finish of programme "PF" (element 1 of
// `Durata` minutes and `Calorie` kcal), built on demand.
struct FinishApp {
    // The options are built in a lambda called on the spot because app is constructed in the
    // initializer list. With startApp off no screen runs yet, so the body can still redirect the
    // content path and a test can seed globals and settings before the first finish().
    explicit FinishApp(std::filesystem::path data = {}) : app([&] {
        TestOptions o;
        o.startApp = false;
        o.system = SystemProfile::Android;
        o.dataDir = std::move(data);
        return o;
    }()) {
        app.services().paths.content = content.path();
        app.canvas().setEverythingExists(true);
        std::filesystem::create_directories(content.path() / "PROGRAMMI");
        programme("PF", 20, 50, "");
    }
    // Opening the stream truncates the file, so a second call for the same code replaces the
    // programme: tests use this to change the default PF. The lines in extra land in
    // [InfoProgramma], ahead of the element's own section.
    void programme(const std::string& code, int durata, int calorie, const std::string& extra) {
        std::ofstream f(content.path() / programme_info_file(code));
        f << "[en]\nGlobalTitoloProgramma=Plan " << code << "\n[InfoProgramma]\n" << extra
          << "\n[1]\nTipo=Giorno\nDurata=" << durata << "\nCalorie=" << calorie << "\n";
    }
    // The first call starts the app on the finish; later calls switch the running app to it, so
    // one test can complete several workouts. Either way exactly one frame is stepped.
    void finish(const std::string& code = "PF", int day = 1) {
        g().GlobalProgrammaCorrente = code;
        g().GlobalGiornoCorrente = day;
        g().GlobalElementoCorrente = 1;
        if (!started) {
            app.startAt(Screen::FINALE);
            started = true;
        } else {
            app.engine().gotoScreen(number_of(Screen::FINALE));
        }
        app.step();
    }
    // Frames until the screen is no longer `from`, at most `limit`.
    void stepOff(const std::string& from, int limit = 120) {
        app.stepUntil([&] { return app.screenName() != from; }, limit);
    }
    // A result of -1 means the key is absent from the file, which lets a test tell "never written"
    // from a stored 0.
    double base(const std::string& key) { return settings().readReal("InfoBase", key, -1); }
    // A new IniFile is made on each call, so values come from the settings file and not from the
    // copies held in the globals.
    IniFile settings() { return IniFile(main_settings_file(app.engine())); }
    StoreMap calories() { return ProtectedStore(app.dataDir()).load(g().NomeFileTrackCalorie).map; }
    ShellGlobals& g() { return global(app.engine()); }
    FINALE* finale() { return app.first<FINALE>(); }
    ANIMA_OVERLAY* overlay() { return app.first<ANIMA_OVERLAY>(); }

    // Declared before app, so the folder is created first and, as members are destroyed in reverse
    // order, removed only after the app is gone.
    TempDir content;
    TestApp app;
    bool started = false;
};

// Minutes start from the file, 40 + 20 = 60, where the global would have given 119. The workout
// count and the points have no stored value here and continue from the globals, 4 + 1 = 5.
TEST(Finish, RecordsTotalsProgressAndTodaysCaloriesBeforeShowingAnything) {
    FinishApp a;
    a.g().MinutiAllenamento = 99;  // the file's value counts, not the global's
    a.settings().writeReal("InfoBase", "MinutiAllenamento", 40);
    a.settings().writeReal("InfoBase", "CalorieTotali", 300);
    a.g().RaccoltaPunti = 4;
    a.g().NumeroAllenamenti = 4;
    a.g().GlobalNumeroEsercizio = 6;
    a.finish();
    EXPECT_EQ(a.app.canvas().framesBegun(), 1);
    EXPECT_EQ(a.base("MinutiAllenamento"), 60);
    EXPECT_EQ(a.g().MinutiAllenamento, 60);
    EXPECT_EQ(a.base("RaccoltaPunti"), 5);
    EXPECT_EQ(a.base("NumeroAllenamenti"), 5);
    EXPECT_EQ(a.base("CalorieTotali"), 350);
    // Still absent: the fifth workout is not one of those that reset the sharing question.
    EXPECT_EQ(a.base("ChiediCondividi"), -1);
    EXPECT_EQ(a.g().GlobalNumeroEsercizio, 1);
    IniFile s = a.settings();
    EXPECT_EQ(progress_counter(s, "PF"), 1);
    EXPECT_EQ(progress_counter_total(s, "PF"), 1);
    EXPECT_EQ(progress_advance_count(s, "PF"), 1);
    EXPECT_EQ(progress_unlocked_day(s, "PF"), 2);
    // The key is day-month-year without leading zeros, taken from the test clock.
    EXPECT_EQ(a.calories(), (StoreMap{{"2-3-2026", 50.0}}));
}

// Two finishes on one date share a key, 50 + 50 = 100. Moving the clock to another date starts a
// new key at 50 and leaves the old one alone, while the overall total runs on to 150.
TEST(Finish, CaloriesAddUpWithinADayAndANewDayAddsAKey) {
    FinishApp a;
    a.finish();
    a.app.step();
    EXPECT_TRUE(a.app.canvas().drewText("35 - 65"));
    EXPECT_TRUE(a.app.canvas().drewText("Calories Burned:"));
    a.finish();
    EXPECT_EQ(a.calories(), (StoreMap{{"2-3-2026", 100.0}}));
    a.app.clock().set({2026, 3, 14, 9, 30, 0, 6});
    a.finish();
    EXPECT_EQ(a.calories(), (StoreMap{{"2-3-2026", 100.0}, {"14-3-2026", 50.0}}));
    EXPECT_EQ(a.base("NumeroAllenamenti"), 3);
    EXPECT_EQ(a.base("CalorieTotali"), 150);
}

TEST(Finish, ShownRangeIsThirtyPercentEitherSideRounded) {
    struct Case {
        int c, lo, hi;
    };
    // 7 gives 4.9 and 9.1, so 5 and 9. 115 gives 80.5 and 149.5, so 81 and 150: halves go up. 1
    // gives 0.7 and 1.3, which both round to 1.
    for (const Case k : {Case{50, 35, 65}, Case{0, 0, 0}, Case{7, 5, 9}, Case{115, 81, 150}, Case{1, 1, 1}}) {
        const RangeCalorie r = range_calorie(k.c);
        EXPECT_EQ(r.minimo, k.lo) << k.c;
        EXPECT_EQ(r.massimo, k.hi) << k.c;
    }
}

TEST(Finish, TheEleventhAndThirtyThirdWorkoutsAskToRecommendAgain) {
    // Each milestone is tried with its neighbours: 10 and 32 become 11 and 33 and reset the flag
    // to 0, while 9, 11 and 33 become 10, 12 and 34 and leave it at 1.
    for (int before : {9, 10, 11, 32, 33}) {
        FinishApp a;
        a.g().NumeroAllenamenti = before;
        a.g().ChiediCondividi = 1;
        a.settings().writeReal("InfoBase", "ChiediCondividi", 1);
        a.finish();
        const bool asks = before + 1 == 11 || before + 1 == 33;
        EXPECT_EQ(a.g().ChiediCondividi, asks ? 0 : 1) << before;
        EXPECT_EQ(a.base("ChiediCondividi"), asks ? 0 : 1) << before;
    }
}

TEST(Finish, TheUnlockedDayMovesOnlyFromTheLastOne) {
    // With day 5 stored, the result is the larger of 5 and the finished day plus one: day 2 keeps
    // 5, day 5 gives 6, day 6 gives 7. The advance count still rises from 2 to 3 each time, even
    // when an old day is repeated.
    for (auto [day, after] : {std::pair{2, 5}, std::pair{5, 6}, std::pair{6, 7}}) {
        FinishApp a;
        a.settings().writeReal("InfoProgrammi", "GiornoProgrammaPF", 5);
        a.settings().writeReal("InfoAvanzatori", "AvanzarePF", 2);
        a.finish("PF", day);
        IniFile s = a.settings();
        EXPECT_EQ(progress_unlocked_day(s, "PF"), after) << day;
        EXPECT_EQ(progress_advance_count(s, "PF"), 3) << day;
        EXPECT_EQ(progress_counter(s, "PF"), 1) << day;
    }
}

TEST(Finish, TheOkAppearsOneFrameLaterAndRoutesTheFrameAfterItsRelease) {
    FinishApp a;
    a.finish();  // built, then one frame: the timer has fired and the first growth step run
    FINALE* f = a.finale();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->okAttivo());
    EXPECT_EQ(f->raggio(), 132);
    EXPECT_NEAR(f->opacitaOk(), 0.1, 1e-9);
    const double cx = a.g().Larghezza / 2;
    EXPECT_EQ(a.overlay(), nullptr);
    // Nine more steps make ten in all: the opacity gains 0.1 a step and reaches 1, and the radius
    // stands at 140.
    a.app.step(9);
    EXPECT_EQ(f->raggio(), 140);
    EXPECT_NEAR(f->opacitaOk(), 1, 1e-9);
    // The OK spans cx - 100 to cx + 100 and its edge does not count as inside, so this release
    // must start nothing.
    a.app.release(cx - 100, 620);  // on the OK's left edge
    a.app.step();
    EXPECT_EQ(a.overlay(), nullptr);
    a.app.release(cx, 620);  // the OK: 200 wide, from y 589 to 659
    EXPECT_EQ(a.overlay(), nullptr);
    a.app.step();
    ASSERT_NE(a.overlay(), nullptr);
    a.stepOff("FINALE");
    // Neither a repeat nor a cool-down: the phrase screen.
    EXPECT_EQ(a.app.screenName(), "FRASI_DA_CONDIVIDERE");
}

TEST(Finish, NoCaloriesRoutesByItselfOnTheNextFrameWithoutAnOk) {
    FinishApp a;
    a.programme("PZ", 10, 0, "PropongoRipeti=1\n");
    a.finish("PZ");  // the frame after the build shows "Loading..." and routes
    EXPECT_TRUE(a.app.canvas().drewText("Loading..."));
    ASSERT_NE(a.overlay(), nullptr);
    EXPECT_FALSE(a.finale()->okAttivo());
    EXPECT_TRUE(a.app.canvas().find("text", "OK").empty());
    a.stepOff("FINALE");
    EXPECT_EQ(a.app.screenName(), "RIPETI_ALLENAMENTO");
    // A workout of zero calories still leaves an entry for its day.
    EXPECT_EQ(a.calories(), (StoreMap{{"2-3-2026", 0.0}}));
}

// When both proposals are set the repeat wins and the programme stays PF. A cool-down alone makes
// its own code the current programme before its sheet opens, and a missing id still opens the
// sheet, with an empty code.
TEST(Finish, ARepeatProposalBeatsTheCoolDown) {
    struct Case {
        const char* extra;
        const char* next;
        const char* code;
    };
    for (const Case c : {Case{"PropongoRipeti=1\nPropongoPostAllenamento=1\nIdPostAllenamento=PC\n",
                              "RIPETI_ALLENAMENTO", "PF"},
                         Case{"PropongoPostAllenamento=1\nIdPostAllenamento=PC\n", "POST_ALLENAMENTO", "PC"},
                         Case{"PropongoPostAllenamento=1\n", "POST_ALLENAMENTO", ""}}) {
        FinishApp a;
        // Zero calories make the finish move on by itself, so no tap on the OK is needed.
        a.programme("PF", 20, 0, c.extra);
        a.finish();
        a.stepOff("FINALE");
        EXPECT_EQ(a.app.screenName(), c.next) << c.extra;
        EXPECT_EQ(a.g().GlobalProgrammaCorrente, c.code) << c.extra;
    }
}

TEST(Finish, AnUnreadableHistoryIsKeptAsItWasAndTheTotalsStillWritten) {
    FinishApp a;
    const std::string junk = "not a map\x01\x02 at all";
    {
        // The inner block closes the stream, so the junk is on disk before the finish reads it.
        // Binary mode keeps the bytes exact for the later comparison.
        std::ofstream f(a.app.dataDir() / a.g().NomeFileTrackCalorie, std::ios::binary);
        f << junk;
    }
    a.finish();
    EXPECT_EQ(a.base("CalorieTotali"), 50);
    EXPECT_EQ(a.base("NumeroAllenamenti"), 1);
    EXPECT_FALSE(a.app.fileExists(a.g().NomeFileTrackCalorie));
    int kept = 0;
    for (const auto& f : std::filesystem::directory_iterator(a.app.dataDir())) {
        // Finding the name plus a dot at position 0 is a prefix test: it picks out the renamed
        // copy whatever suffix it was given.
        if (f.path().filename().string().rfind(a.g().NomeFileTrackCalorie + ".", 0) != 0) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str(), junk);
        ++kept;
    }
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(a.app.log().contains("STORICO CALORIE"));
}

// ---- The proposals

constexpr double kAy = 500, kBy = 800;  // inside A and B, android sheet of BarraSottoH 0 or more

struct ProposalApp : FinishApp {
    // Starts the app straight on a proposal, skipping the finish, so nothing is recorded. Setting
    // started makes a later finish() switch screens instead of starting the app again.
    void open(Screen s, const std::string& code) {
        g().GlobalProgrammaCorrente = code;
        app.startAt(s);
        app.step();
        started = true;
    }
    // The sheet begins GlobalMezzoOverlay left of the centre and is GlobalOverlayW wide; this is
    // its right edge.
    double right() { return g().Larghezza / 2 - g().GlobalMezzoOverlay + g().GlobalOverlayW; }
};

TEST(Proposals, RepeatSheetLayoutAndItsRightEdgeTakesNoTaps) {
    ProposalApp a;
    a.open(Screen::RIPETI_ALLENAMENTO, "PF");
    auto* p = a.app.first<RIPETI_ALLENAMENTO>();
    ASSERT_NE(p, nullptr);
    // P is the height the two buttons share. With BarraSottoH 0 it is 594, so A runs from 400 to
    // 682 and B starts at 692, ten units lower.
    const double P = 594 - a.g().BarraSottoH;
    EXPECT_EQ(p->bottoneA()->area.y1, 400);
    EXPECT_EQ(p->bottoneA()->area.y2 - p->bottoneA()->area.y1, P / 2 - 15);
    EXPECT_EQ(p->bottoneB()->area.y1, 390 + P / 2 + 5);
    // Back does nothing on this sheet, unlike on the cool-down.
    a.app.back();
    a.app.step(3);
    EXPECT_EQ(a.app.screenName(), "RIPETI_ALLENAMENTO");
    a.app.tap(a.right() - 25, kBy);  // inside the last 20 units of B
    a.app.step(30);
    EXPECT_EQ(a.app.screenName(), "RIPETI_ALLENAMENTO");
}

TEST(Proposals, StopForNowAfterTheFirstWorkoutGoesHomeOtherwiseToThePhrase) {
    for (int n : {1, 2}) {
        ProposalApp a;
        a.g().NumeroAllenamenti = n;
        a.g().ChiediVoto = 1;  // home's vote prompt would open its own overlay
        a.open(Screen::RIPETI_ALLENAMENTO, "PF");
        a.app.tap(a.g().Larghezza / 2, kBy);
        // After the first workout home opens without the overlay transition, on the very next
        // frame. After later ones the screen is left through a transition, so the test steps until
        // it has changed.
        if (n == 1) {
            EXPECT_EQ(a.overlay(), nullptr);
            a.app.step();
            EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
        } else {
            a.stepOff("RIPETI_ALLENAMENTO");
            EXPECT_EQ(a.app.screenName(), "FRASI_DA_CONDIVIDERE");
        }
    }
}

// Goes round the loop once: finish, repeat, finish again, then decline. The second finish adds to
// the same date, 50 + 50 = 100, and counts a second workout. Declining the repeat then offers the
// cool-down, because PF proposes both.
TEST(Proposals, RepeatStartsTheDayAgainAndItsFinishRecordsAgain) {
    ProposalApp a;
    a.programme("PF", 20, 50, "PropongoRipeti=1\nPropongoPostAllenamento=1\nIdPostAllenamento=PC\n");
    std::ofstream(a.content.path() / programme_day_file("PF", 1))
        << "[InfoGiorno]\nNumeroEsercizi=1\n[1]\nIdEsercizio=2\nSecondiPausa=5\nSecondiEsecuzione=5\n";
    a.finish();
    a.app.step();
    a.app.tap(a.g().Larghezza / 2, 620);
    a.stepOff("FINALE");
    ASSERT_EQ(a.app.screenName(), "RIPETI_ALLENAMENTO");
    // Moved off 1 so that the reset made by the repeat can be seen.
    a.g().GlobalNumeroEsercizio = 4;
    a.app.tap(a.g().Larghezza / 2, kAy);
    a.stepOff("RIPETI_ALLENAMENTO");
    EXPECT_EQ(a.app.screenName(), "PREPARATI");
    EXPECT_EQ(a.g().GlobalNumeroEsercizio, 1);
    a.finish();  // the run's last execution opens the finish again
    EXPECT_EQ(a.base("NumeroAllenamenti"), 2);
    EXPECT_EQ(a.calories(), (StoreMap{{"2-3-2026", 100.0}}));
    a.app.step();
    a.app.tap(a.g().Larghezza / 2, 620);
    a.stepOff("FINALE");
    a.app.tap(a.g().Larghezza / 2, kBy);  // STOP FOR NOW: the cool-down
    a.stepOff("RIPETI_ALLENAMENTO");
    EXPECT_EQ(a.app.screenName(), "POST_ALLENAMENTO");
    EXPECT_EQ(a.g().GlobalProgrammaCorrente, "PC");
}

TEST(Proposals, CoolDownOpensTheChooserOnlyWhileRemindersWereNeverAsked) {
    // Only state 2 brings up the chooser, and GlobalResetNotifiche then stays 0; states 1 and 0
    // set it to 1 and keep the stored answer.
    for (int stato : {2, 1, 0}) {
        ProposalApp a;
        a.g().NumeroAllenamenti = 1;
        a.g().GlobalStatoNotifiche = stato;
        a.open(Screen::POST_ALLENAMENTO, "PC");
        EXPECT_EQ(a.app.log().contains("PUSH_NOTIFICATION"), stato == 2) << stato;
        EXPECT_EQ(a.g().GlobalResetNotifiche, stato == 2 ? 0 : 1) << stato;
        // Moved off 1 to show that accepting the cool-down starts it at its first day.
        a.g().GlobalGiornoCorrente = 3;
        if (auto* chooser = a.app.first<PUSH_NOTIFICATION>()) {
            a.app.back();  // the sheet is frozen under the chooser
            a.app.step(20);
            EXPECT_EQ(a.app.screenName(), "POST_ALLENAMENTO");
            a.app.tap(a.g().Larghezza / 2, chooser->rigaY(4) + chooser->rigaH() / 2);  // "no"
            a.app.step(40);
            EXPECT_EQ(a.app.first<PUSH_NOTIFICATION>(), nullptr);
            EXPECT_EQ(a.g().GlobalStatoNotifiche, 0);
        } else {
            // Reached when no chooser exists, so a chooser that failed to open in state 2 is
            // reported here too.
            EXPECT_NE(stato, 2);
            EXPECT_EQ(a.g().GlobalStatoNotifiche, stato);
        }
        a.app.tap(a.g().Larghezza / 2, kAy);
        a.stepOff("POST_ALLENAMENTO");
        EXPECT_EQ(a.app.screenName(), "MAIN_GIORNO_SINGOLO");
        EXPECT_EQ(a.g().GlobalGiornoCorrente, 1);
        EXPECT_EQ(a.g().GlobalProgrammaCorrente, "PC");
    }
}

// Back and the lower button are the same answer here: both reset the exercise number from 3 to 1
// and keep PC as the current programme.
TEST(Proposals, CoolDownNotNowAndBackLeadToThePhrase) {
    for (bool back : {false, true}) {
        ProposalApp a;
        a.open(Screen::POST_ALLENAMENTO, "PC");
        a.g().GlobalNumeroEsercizio = 3;
        if (back) a.app.back(); else a.app.tap(a.g().Larghezza / 2, kBy);
        a.stepOff("POST_ALLENAMENTO");
        EXPECT_EQ(a.app.screenName(), "FRASI_DA_CONDIVIDERE") << back;
        EXPECT_EQ(a.g().GlobalNumeroEsercizio, 1);
        EXPECT_EQ(a.g().GlobalProgrammaCorrente, "PC");
    }
}

}  // namespace
}  // namespace fortivo
