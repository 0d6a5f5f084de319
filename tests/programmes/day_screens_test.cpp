/*
 * Runs the single-day and workout-day screens inside a test app and checks the cards, tips,
 * dialogs and bars they build, and what a press on them does. A test makes a DayApp, writes the
 * programme's ini files with info() and day(), sets the globals or saved settings it cares about,
 * and then calls open(). That order matters, because the screens take their content and state from
 * those files and globals while they are built. Results are read back from the engine's live
 * objects, the recorded canvas calls, the log files and the settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini_file.hpp"
#include "player/BARRA_START.hpp"
#include "programmes/DIALOG_AVANZA.hpp"
#include "programmes/ITEM_ANTEPRIMA.hpp"
#include "programmes/ITEM_ANTEPRIMA_SPRITE.hpp"
#include "programmes/ITEM_AVVISO.hpp"
#include "programmes/MAIN_GIORNO_PROGRAMMA.hpp"
#include "programmes/MAIN_GIORNO_SINGOLO.hpp"
#include "programmes/programmes.hpp"
#include "programmes/programmes_globals.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "shell/transitions/ANIMA_RIPPLE_START.hpp"
#include "shell/widgets/CERCHIO_BUTTON_ROOM.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// An Android app over a content folder of its own: programme "PT" whose day d has the given
// number of entries (exercise 4), and a single-day programme "PS" of `singolo` entries.
struct DayApp {
    // The options come from a lambda because app is built in the initialiser list, before the body
    // runs. With startApp false no screen is running yet, so the body can still redirect the
    // content path and start analytics before the test opens its first screen.
    DayApp() : app([] {
        TestOptions o;
        o.startApp = false;
        o.system = SystemProfile::Android;
        return o;
    }()) {
        app.services().paths.content = content.path();
        app.services().analytics->start("UA-test");
        app.canvas().setEverythingExists(true);
        std::filesystem::create_directories(content.path() / "PROGRAMMI");
    }
    // The text ends inside [InfoProgramma], so plain keys in extra join that section, as
    // QuandoAvanzare does. An extra that begins with a header, such as [frequenza], opens a
    // section of its own instead.
    void info(const std::string& code, const std::string& extra) {
        std::ofstream f(content.path() / programme_info_file(code));
        f << "[en]\nGlobalTitoloProgramma=Plan " << code << "\n[InfoProgramma]\nColoreHeaderR=10\n"
          << extra;
    }
    // Entries get sections numbered from 1 to n. With n = 0 the file holds just its header, which
    // is a different case from not calling day() at all, where the file is missing.
    void day(const std::string& code, int d, int n) {
        std::ofstream f(content.path() / programme_day_file(code, d));
        f << "[InfoGiorno]\nNumeroEsercizi=" << n << "\n";
        for (int i = 1; i <= n; ++i) f << "[" << i << "]\nIdEsercizio=4\nSecondiPausa=10\nSecondiEsecuzione=20\n";
    }
    // Makes a new IniFile on each call, so a check after a screen has run does not go through an
    // object made before it. Tests also write through this temporary, and so rely on the value
    // being stored once the statement ends.
    IniFile settings() { return IniFile(main_settings_file(app.engine())); }
    // The programme and day must be in the globals before startAt, since the screen is built from
    // them. The step then lets its first frame run.
    void open(Screen s, const std::string& code, int d = 1) {
        g().GlobalProgrammaCorrente = code;
        g().GlobalGiornoCorrente = d;
        app.startAt(s);
        app.step();
    }
    // Changes screen in the running engine rather than starting again, so globals, saved settings
    // and the logs carry over from the earlier visit.
    void reopen(Screen s) {
        app.engine().gotoScreen(number_of(s));
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    std::vector<ExerciseCard*> cards() { return app.engine().all<ExerciseCard>(); }
    // Compares whole lines, so a screen whose name merely begins with this one is not counted. The
    // true or false of each comparison adds 1 or 0.
    int builds(const std::string& name) {
        int n = 0;
        for (const auto& l : app.log().lines()) n += l == "ROOM >>> " + name;
        return n;
    }
    // The line break in the search text closes the name: without it, MAIN_GIORNO_PROGRAMMA would
    // also match MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO. The search resumes one character after
    // the last hit, so it moves on and ends at npos.
    int screenViews(const std::string& name) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        for (std::size_t p = log.find("ROOM_" + name + "\n"); p != std::string::npos;
             p = log.find("ROOM_" + name + "\n", p + 1))
            ++n;
        return n;
    }
    // Declared before app on purpose of order: members are built top down and destroyed bottom up,
    // so the folder exists before the app does and outlives it.
    TempDir content;
    TestApp app;
};

// ---- The single-day screen

TEST(SingleDayScreen, TheTipPushesTheCardsDownForNewUsersOnly) {
    // 0 and 1 workouts lie below the limit and show the tip; 2 is the first count without it.
    for (int na : {0, 1, 2}) {
        DayApp a;
        a.info("PS", "");
        a.day("PS", 1, 2);
        a.g().NumeroAllenamenti = na;
        a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
        auto* tip = a.app.first<ITEM_AVVISO>();
        ASSERT_EQ(tip != nullptr, na < 2) << na;
        // With a tip, the first card starts 70 below the tip's text: a text 60 high would put it
        // at 496 + 60 + 70 = 626. Without one it takes the tip's own place at 496. The spacing
        // between cards is 170 either way.
        const double first = a.cards().front()->y;
        if (tip) {
            EXPECT_EQ(tip->y, 496);
            EXPECT_EQ(first, 496 + tip->AltezzaFraseIntroduttiva + 70);
        } else {
            EXPECT_EQ(first, 496);
        }
        EXPECT_EQ(a.cards()[1]->y - first, 170);
        EXPECT_EQ(global<ProgrammesGlobals>(a.app.engine()).GlobalTotaleEsercizi, 2);
        EXPECT_EQ(a.g().GlobalGiornoCorrente, 1);
        EXPECT_EQ(a.g().GlobalElementoCorrente, 1);
    }
}

// The limit is strict: with QuandoAvanzare=3, a count of 3 opens nothing and 4 opens the dialog.
// An empty ProssimoLivello or NO means there is no level to offer, so even 9 plays stay silent.
TEST(SingleDayScreen, TheAdvanceDialogOnceThePlaysPassTheLimit) {
    struct Case {
        const char* next;
        int avanzare;
        bool dialog;
    };
    for (const Case c : {Case{"P41", 3, false}, Case{"P41", 4, true}, Case{"", 9, false}, Case{"NO", 9, false}}) {
        DayApp a;
        a.info("PS", std::string("QuandoAvanzare=3\nProssimoLivello=") + c.next + "\n");
        a.day("PS", 1, 2);
        a.settings().writeReal("InfoAvanzatori", "AvanzarePS", c.avanzare);
        a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
        EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), c.dialog ? 1 : 0) << c.next << c.avanzare;
        EXPECT_EQ(a.app.engine().count<ITEM_NEUTRO_SCRIPT>(), 1) << c.next;
        if (!c.dialog) continue;
        // Showing the dialog puts the saved count back to 0, which is why the second visit below
        // opens without it.
        EXPECT_EQ(progress_advance_count(a.settings(), "PS"), 0);
        a.reopen(Screen::MAIN_GIORNO_SINGOLO);
        EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 0);
    }
}

// The dimming lies over every other thing drawn, the round info button over the header included.
TEST(SingleDayScreen, TheAdvanceDialogDimsTheInfoButtonToo) {
    DayApp a;
    a.info("PS", "QuandoAvanzare=3\nProssimoLivello=P41\n");
    a.day("PS", 1, 2);
    a.settings().writeReal("InfoAvanzatori", "AvanzarePS", 4);
    a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
    ASSERT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 1);
    const CERCHIO_BUTTON_ROOM* info = a.app.first<CERCHIO_BUTTON_ROOM>();
    ASSERT_NE(info, nullptr);
    // Gives the dimming time to reach its full strength, checked below as an alpha of 0.6.
    a.app.step(20);
    const auto& calls = a.app.canvas().calls();
    int velo = -1, bottone = -1;
    // Canvas calls are kept in drawing order, so a higher index lies on top. Both searches keep
    // the last match, which compares the topmost dimming with the topmost part of the button.
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        const RecordingCanvas::Call& k = calls[i];
        // The dimming is told from other rectangles by being black, visible, anchored at 0,0 and
        // as wide as the display.
        if (k.kind == "rect" && k.color == kBlack && k.alpha > 0 && k.x == 0 && k.y == 0 &&
            k.x2 == a.g().Larghezza)
            velo = i;
        if (k.x == info->CerchioX && k.y == info->CerchioY) bottone = i;
    }
    // Both start at -1, so these two checks stop the test when either was not found, before
    // calls[velo] is used as an index.
    ASSERT_GE(velo, 0);
    ASSERT_GE(bottone, 0);
    EXPECT_GT(velo, bottone);
    EXPECT_DOUBLE_EQ(calls[velo].alpha, 0.6);
}

TEST(SingleDayScreen, OnlyAFlagOfExactlyOneIsGreen) {
    DayApp a;
    // Two flags are exactly 1. The values 2, -1 and 0 and the weekdays left out must not count, so
    // a test for nonzero or positive would give the wrong total.
    a.info("PS", "[frequenza]\nLunedi=1\nMartedi=2\nMercoledi=-1\nGiovedi=1\nVenerdi=0\n");
    a.day("PS", 1, 1);
    a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
    a.app.step();
    EXPECT_EQ(a.app.canvas().find("stretched", "CHECK_FREQUENZA").size(), 2u);
}

TEST(SingleDayScreen, EightEntriesGrowOnceAndNotAgainOnTheNextEntry) {
    DayApp a;
    a.info("PS", "");
    a.day("PS", 1, 8);
    // At 5 workouts there is no tip, so the cards start at 496 and the height below needs no term
    // for it.
    a.g().NumeroAllenamenti = 5;
    a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
    const double p = a.app.first<ITEM_NEUTRO_SCRIPT>()->AltezzaTesto;
    // Eight cards take 8 * 170 = 1360, so the height is 496 + 1360 + 210 = 2066 plus the placard's
    // text height, which is read from the live object.
    EXPECT_EQ(a.app.engine().current().height, 496 + 8 * 170 + p + 210);
    // The first visit builds the screen twice, the second time at the grown height, yet it counts
    // as a single screen view. The later visit adds one build, from 2 to 3, because the grown
    // height is kept.
    EXPECT_EQ(a.builds("MAIN_GIORNO_SINGOLO"), 2);
    EXPECT_EQ(a.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_EQ(a.screenViews("MAIN_GIORNO_SINGOLO"), 1);
    a.reopen(Screen::MAIN_GIORNO_SINGOLO);
    EXPECT_EQ(a.builds("MAIN_GIORNO_SINGOLO"), 3);
    // Back leads home even though this screen was entered twice in a row.
    a.app.back();
    a.app.step();
    EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
}

TEST(SingleDayScreen, ADayWithoutEntriesOffersNothingToStart) {
    DayApp a;
    a.info("PS", "");
    // No day() call was made, so the day file does not exist; the screen still opens, with neither
    // placard nor start bar.
    a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
    EXPECT_EQ(a.app.engine().count<ITEM_NEUTRO_SCRIPT>(), 0);
    EXPECT_EQ(a.app.engine().count<StartBar>(), 0);
}

// ---- The workout-day screens

TEST(WorkoutDayScreen, CardsBySizeOfTheDay) {
    // N is the number of entries and NA the workouts done. The picture is centred in the card by
    // half the height above 150, rounded down: a card of 225 gives 75 / 2 = 37. The step from card
    // to card is the height plus 20.
    struct Case {
        int N, NA;
        double altezza, picture, passo;
        bool big;
        double placca;  // below the cards
    };
    // A lone card is 300 high without the tip but 150 with it. From four entries on the plain card
    // replaces the big one.
    const Case cases[] = {
        {1, 0, 150, 0, 170, true, 25}, {1, 2, 300, 75, 320, true, 25}, {2, 2, 225, 37, 245, true, 5},
        {3, 2, 205, 27, 225, true, 5}, {4, 2, 150, 0, 170, false, 5},
    };
    for (const Case& c : cases) {
        DayApp a;
        a.info("PT", "");
        a.day("PT", 2, c.N);
        a.g().NumeroAllenamenti = c.NA;
        a.open(Screen::MAIN_GIORNO_PROGRAMMA, "PT", 2);
        auto cards = a.cards();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.N)) << c.N;
        const double first = cards[0]->y;
        // Cards start at 251 here, and the tip moves them by its text height plus 70, as on the
        // single-day screen.
        EXPECT_EQ(first, 251 + (c.NA < 2 ? a.app.first<ITEM_AVVISO>()->AltezzaFraseIntroduttiva + 70 : 0));
        EXPECT_EQ(cards[0]->altezza, c.altezza) << c.N << c.NA;
        EXPECT_EQ(dynamic_cast<ITEM_ANTEPRIMA_BIG*>(cards[0]) != nullptr, c.big) << c.N;
        EXPECT_EQ(a.app.first<ITEM_ANTEPRIMA_SPRITE>()->y, first + c.picture) << c.N << c.NA;
        if (c.N > 1) {
            EXPECT_EQ(cards[1]->y - first, c.passo) << c.N;
        }
        // For three entries without a tip this gives 251 + 3 * 225 + 5 = 931; for one it gives 251
        // + 320 + 25 = 596.
        EXPECT_EQ(a.app.first<ITEM_NEUTRO_SCRIPT>()->y, first + c.N * c.passo + c.placca) << c.N;
        EXPECT_EQ(a.g().StanzaPrecedente, number_of(Screen::MAIN_PROGRAMMA));
        a.app.step();
        EXPECT_TRUE(a.app.canvas().drewText("Workout Day 2"));
    }
}

TEST(WorkoutDayScreen, TheBigCardFormShowsTheTipToAllAndThePlacardAfterThree) {
    for (int N : {3, 4}) {
        DayApp a;
        a.info("PT", "");
        a.day("PT", 5, N);
        // Nine workouts would hide the tip on the ordinary day screen, so finding it here shows
        // that this form ignores the count.
        a.g().NumeroAllenamenti = 9;
        a.open(Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO, "PT", 5);
        EXPECT_NE(a.app.first<ITEM_AVVISO>(), nullptr);
        EXPECT_EQ(a.app.engine().count<ITEM_NEUTRO_SCRIPT>(), N > 3 ? 1 : 0);
        EXPECT_EQ(a.app.engine().count<BARRA_START_BIG>(), 1);
        auto cards = a.cards();
        // The cards keep the full height of 300 plus the gap of 20 whatever the number of entries,
        // unlike the ordinary screen, which shrinks them.
        EXPECT_EQ(cards[1]->y - cards[0]->y, 320);
        EXPECT_EQ(a.app.first<ITEM_ANTEPRIMA_SPRITE>()->Sprite_W, 1.5);
    }
}

// With no bars offered the day screens build without one.
TEST(WorkoutDayScreen, WithNoBarsOfferedTheDayScreensBuildWithoutOne) {
    const Screen kScreens[] = {Screen::MAIN_GIORNO_PROGRAMMA,
                               Screen::MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO};
    for (Screen s : kScreens) {
        // Day 3 has no file and so is a rest day, while day 5 has four entries. Between them they
        // reach the places where a rest bar and a start bar would be made.
        for (int giorno : {3, 5}) {
            DayApp a;
            a.info("PT", "");
            a.day("PT", 5, 4);
            a.g().NumeroAllenamenti = 9;
            // Emptied before open(), because a bar is made while the screen is being built.
            a.g().registry->bars = {};
            a.open(s, "PT", giorno);
            EXPECT_EQ(a.app.screenName(), screen_name(s));
            EXPECT_EQ(a.app.engine().count<BARRA_RIPOSATO>(), 0);
            EXPECT_EQ(a.app.engine().count<BARRA_START>(), 0);
            EXPECT_EQ(a.app.engine().count<BARRA_START_BIG>(), 0);
        }
    }
}

TEST(WorkoutDayScreen, ARestDayHasItsBarAndNoStart) {
    // A file that announces 0 entries and a missing file must both be taken as a rest day.
    for (bool fileMissing : {false, true}) {
        DayApp a;
        a.info("PT", "");
        if (!fileMissing) a.day("PT", 3, 0);
        a.g().BarraSottoH = 90;
        a.open(Screen::MAIN_GIORNO_PROGRAMMA, "PT", 3);
        EXPECT_EQ(a.app.engine().count<BARRA_RIPOSATO>(), 1);
        EXPECT_EQ(a.app.engine().count<BARRA_START>(), 0);
        EXPECT_EQ(a.app.engine().count<ITEM_NEUTRO_SCRIPT>(), 0);
        EXPECT_TRUE(a.cards().empty());
        EXPECT_EQ(a.app.engine().current().height, 1024);  // 361 + 90 fits
        EXPECT_EQ(a.app.first<MAIN_GIORNO_PROGRAMMA>()->plan().altezza, 361 + 90);
    }
}

// A press in the middle of a bar's zone, in display units.
void pressBar(DayApp& a, double above = 50) { a.app.press(200, 1024 - a.g().BarraSottoH - above); }

TEST(RestDayBar, RecordsTheRestOncePerPressAndReturnsToTheCalendar) {
    struct Case {
        int d, u, unlockedAfter;
    };
    // The unlocked day moves on just when the rest day is the latest unlocked one: day 5 of 5
    // gives 6, while resting again on day 3 leaves 5.
    for (const Case c : {Case{3, 5, 5}, Case{5, 5, 6}}) {
        DayApp a;
        a.info("PT", "");
        a.settings().writeReal("InfoProgrammi", "GiornoProgrammaPT", c.u);
        a.settings().writeReal("InfoAvanzatori", "AvanzarePT", 2);
        a.open(Screen::MAIN_GIORNO_PROGRAMMA, "PT", c.d);
        // Presses twice with a release between, so the second is a real new press. It comes while
        // the ripple of the first is still there and must add nothing: the count goes from 2 to 3,
        // not 4, and one ripple exists.
        pressBar(a);
        a.app.step();
        a.app.release(200, 900);
        a.app.step();
        pressBar(a);
        a.app.step();
        EXPECT_EQ(progress_advance_count(a.settings(), "PT"), 3) << c.d;
        EXPECT_EQ(progress_unlocked_day(a.settings(), "PT"), c.unlockedAfter) << c.d;
        EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_START>(), 1);
        EXPECT_EQ(a.app.first<ANIMA_RIPPLE_START>()->Stanza, number_of(Screen::MAIN_PROGRAMMA));
    }
}

TEST(StartBar, TheZoneActsAboveTheDrawnBandAndOnlyWithTapsOn) {
    struct Case {
        int look;
        double above;  // over the bottom band
        int PulsantiAttivi, Disattivato;
        bool fires;
    };
    // Looks 1 and 2 still react at 90 and 95 above the bottom band, while look 3 reacts at 50 but
    // no longer at 100. The last two rows repeat a good position with taps switched off in either
    // of the two ways.
    const Case cases[] = {
        {1, 90, 1, 0, true},  {2, 95, 1, 0, true}, {3, 50, 1, 0, true}, {3, 100, 1, 0, false},
        {3, 50, 0, 0, false}, {3, 50, 1, 1, false},
    };
    for (const Case& c : cases) {
        DayApp a;
        a.info("PT", "");
        a.day("PT", 1, 2);
        a.g().GlobalQualeBarraStart = c.look;
        a.open(Screen::MAIN_GIORNO_PROGRAMMA, "PT", 1);
        // Set after open(), so the flags bear on the press alone and not on how the screen was
        // built.
        a.g().PulsantiAttivi = c.PulsantiAttivi;
        a.g().Disattivato = c.Disattivato;
        // Starting sets the exercise number to 1. The 4 put here beforehand makes a bar that did
        // nothing tell itself apart from one that fired.
        a.g().GlobalNumeroEsercizio = 4;
        pressBar(a, c.above);
        a.app.step();
        EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_START>(), c.fires ? 1 : 0) << c.look << " " << c.above;
        EXPECT_EQ(a.g().GlobalNumeroEsercizio, c.fires ? 1 : 4);
    }
}

TEST(StartBar, StartAndThePlacardReachTheGetReadyScreen) {
    for (bool placca : {false, true}) {
        DayApp a;
        a.info("PS", "");
        a.day("PS", 1, 1);
        a.g().NumeroAllenamenti = 5;  // no tip: the card lies clear of the placard's band
        a.open(Screen::MAIN_GIORNO_SINGOLO, "PS");
        a.g().GlobalNumeroEsercizio = 3;
        if (placca) {
            // The placard acts over its band once the screen shows its end.
            auto* s = a.app.first<ITEM_NEUTRO_SCRIPT>();
            a.app.step();
            // bandTop() is in room coordinates and a tap is in display coordinates, so the view's
            // scroll is taken off. Half the plate's height aims at its middle.
            a.app.tap(200, s->bandTop() + s->plateHeight() / 2 - a.app.engine().view().y);
        } else {
            pressBar(a);
            a.app.step();
        }
        EXPECT_EQ(a.g().GlobalNumeroEsercizio, 1) << placca;
        // Both ways in reset the exercise number at once, but the screen changes some frames
        // later, after the transition.
        a.app.stepToScreen("PREPARATI", 60);
        EXPECT_EQ(a.app.screenName(), "PREPARATI") << placca;
    }
}

}  // namespace
}  // namespace fortivo
