/*
 * Runs the calendar screen in a test app over programme files written to a temporary folder, and
 * checks what is drawn, which objects exist and what is stored. CalendarApp prepares files and
 * services in its constructor; a test then stores progress or sets globals, calls open(), and
 * drives frames, taps and the back key. That order matters, since open() starts the engine and the
 * screen is built from what is there by then. Results are read from the recorded canvas calls, the
 * globals, the settings file and the logs. The notice and the cycle-end dialogs share the
 * Disattivato flag, which must be 0 again once they are gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <string>

#include "platform/ini_file.hpp"
#include "programmes/DIALOG_AVANZA.hpp"
#include "programmes/DIALOG_GIORNO_BLOCCATO.hpp"
#include "programmes/ITEM_GIORNO_PROGRAMMA.hpp"
#include "programmes/ITEM_TITOLO_PROGRAMMA.hpp"
#include "programmes/MAIN_PROGRAMMA.hpp"
#include "programmes/programmes.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/widgets/ITEM_NEUTRO_SCRIPT.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/globals.hpp"
#include "shell/navigation.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TempDir;
using test::TestApp;
using test::TestOptions;

// The calendar on an Android app that starts at the calendar itself, over a content folder
// of its own: programme "PT" of `giorni` days (day 2 a single exercise) after a heading.
struct CalendarApp {
    // The app is made with startApp off, so the content path and the services can still be set
    // before the first screen is built; open() does the start.
    explicit CalendarApp(int giorni = 3, const std::string& next = "P31") : app([] {
        TestOptions o;
        o.startApp = false;
        o.system = SystemProfile::Android;
        return o;
    }()) {
        app.services().paths.content = content.path();
        app.services().analytics->start("UA-test");
        app.canvas().setEverythingExists(true);
        writeProgramme(giorni, next);
    }

    void writeProgramme(int giorni, const std::string& next) {
        std::filesystem::create_directories(content.path() / "PROGRAMMI");
        std::ofstream f(content.path() / programme_info_file("PT"));
        f << "[en]\nGlobalTitoloProgramma=Test plan\n[InfoProgramma]\nProssimoLivello=" << next
          << "\nColoreHeaderR=10\nColoreHeaderG=20\nColoreHeaderB=30\n";
        // The heading is section [1] and day d is section [d + 1], hence one element more than
        // days. The count has to match the sections written below, because the reader takes a
        // count larger than the file's numbered sections as 0.
        f << "[InfoElementi]\nNumeroElementi=" << giorni + 1 << "\nNumeroGiorni=" << giorni << "\n";
        f << "[1]\nTipo=Titolo\nFrase_en=Week 1\n";
        for (int d = 1; d <= giorni; ++d)
            f << "[" << d + 1 << "]\nTipo=Giorno\nFrase_en=Day phrase\nIdProgramma=PT\nIdGiorno=" << d
              << "\nDurata=" << (d == 3 ? 0 : 4) << "\nEsecizioSingolo=" << (d == 2 ? 1 : 0) << "\n";
    }
    // A new IniFile on each call, so that a check made after some frames does not rest on an
    // object opened before the app stored its values.
    IniFile settings() { return IniFile(main_settings_file(app.engine())); }
    // Stores u as the unlocked day of "PT". Call it before open(), so that the first build already
    // finds it; without it the key is absent and day 1 is the open one.
    void progress(int u) { settings().writeReal("InfoProgrammi", "GiornoProgramma" + std::string("PT"), u); }
    void open() {
        // The programme has to be chosen before the start, because room 12 is the calendar and
        // shows whichever programme this global names.
        g().GlobalProgrammaCorrente = "PT";
        app.engine().start(12);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    ITEM_GIORNO_PROGRAMMA* row(int d) {
        for (auto* r : app.engine().all<ITEM_GIORNO_PROGRAMMA>())
            if (r->NumeroGiorno == d) return r;
        // Reached when no row carries the day, for instance before open() has built the list.
        return nullptr;
    }
    // A tap in the middle of day d's row, in display units.
    void tapRow(int d) {
        // The row's y is in room units, so the view's offset is taken off to get the place on the
        // display. Day d must have a row, and the row must be inside the view for the tap to land
        // on it.
        ITEM_GIORNO_PROGRAMMA* r = row(d);
        app.tap(200, r->y + r->altezza() / 2 - app.engine().view().y);
    }
    int count(const std::string& picture) {
        return static_cast<int>(app.canvas().find("stretched", picture).size());
    }
    int screenViews() {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        // Looks on from p + 1 after a hit, so the search moves forward and ends at npos; a log
        // without the name gives 0.
        for (std::size_t p = log.find("ROOM_MAIN_PROGRAMMA"); p != std::string::npos;
             p = log.find("ROOM_MAIN_PROGRAMMA", p + 1))
            ++n;
        return n;
    }
    void stepUntilScreen(const std::string& name, int frames = 60) {
        app.stepToScreen(name, frames);
    }
    // Declared before app, so it is destroyed after it: the folder is still there while the app
    // shuts down.
    TempDir content;
    TestApp app;
};

TEST(Calendar, RowStatesFollowTheUnlockedDay) {
    struct Case {
        int u, checks, plays, locks;
    };
    // With 4 unlocked out of 5, days 1 to 3 are checked, day 4 has the play icon and day 5 the
    // lock. 6 lies past the last day, so five checks are left and nothing to play.
    for (const Case c : {Case{0, 0, 1, 4}, Case{4, 3, 1, 1}, Case{6, 5, 0, 0}}) {
        CalendarApp a(5);
        // For 0 nothing is written, which tests a programme that was never started: day 1 is
        // playable and the other four are locked.
        if (c.u > 0) a.progress(c.u);
        a.open();
        a.app.step();
        EXPECT_EQ(a.count("ICONA_CHECK"), c.checks) << c.u;
        EXPECT_EQ(a.count("ICONA_PLAY"), c.plays) << c.u;
        EXPECT_EQ(a.count("ICONA_LUCCHETTO"), c.locks) << c.u;
        EXPECT_EQ(a.app.engine().count<ITEM_TITOLO_PROGRAMMA>(), 1);
        // Day 3 has no minutes.
        EXPECT_EQ(a.app.canvas().find("text", "4 MIN").size(), 4u);
    }
}

TEST(Calendar, AnUnlockedDayOpensThroughTheRippleWithTheSelection) {
    struct Case {
        int d;
        const char* screen;
    };
    // Day 2 is the one written with EsecizioSingolo=1, which leads to the other day screen. Both
    // days lie before the unlocked day 3, so they open as finished days.
    for (const Case c : {Case{1, "MAIN_GIORNO_PROGRAMMA"}, Case{2, "MAIN_GIORNO_PROGRAMMA_SINGOLO_ESERCIZIO"}}) {
        CalendarApp a;
        a.progress(3);
        a.open();
        a.app.step();
        // Cleared first, so that the value checked below can only come from the tap.
        a.g().GlobalElementoCorrente = 0;
        a.tapRow(c.d);
        // The tap sets the selection at once while the ripple is still running; the screen itself
        // changes some frames later, which is why the test then steps until it appears.
        EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_SINISTRA>(), 1);
        EXPECT_EQ(a.g().GlobalProgrammaCorrente, "PT");
        EXPECT_EQ(a.g().GlobalGiornoCorrente, c.d);
        EXPECT_EQ(a.g().GlobalElementoCorrente, c.d + 1);  // after the heading
        a.stepUntilScreen(c.screen);
        EXPECT_EQ(a.app.screenName(), c.screen);
    }
}

TEST(Calendar, ALockedDayShowsTheNoticeAndStaysPut) {
    CalendarApp a;
    a.open();
    a.app.step();
    a.tapRow(2);
    EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_SINISTRA>(), 0);
    EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 1);
    EXPECT_EQ(a.g().Disattivato, 1);
    a.app.step();
    EXPECT_TRUE(a.app.canvas().drewText("Training not available, you must first complete the previous ones."));
    // 150 frames are more than the notice's whole stay, so this also shows that no change of
    // screen was waiting behind it.
    a.app.step(150);
    EXPECT_EQ(a.app.screenName(), "MAIN_PROGRAMMA");
}

TEST(Calendar, DeveloperModeOpensALockedDay) {
    CalendarApp a;
    // No progress is stored, so day 3 is locked by its state; the debug flag alone lets it open,
    // and the notice must not appear as well.
    a.g().GlobalDebug = 1;
    a.open();
    a.app.step();
    a.tapRow(3);
    EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 0);
    EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_SINISTRA>(), 1);
    EXPECT_EQ(a.g().GlobalGiornoCorrente, 3);
}

TEST(Calendar, NoticeTakesATapFromItsFifthFrameAndLeavesByItself) {
    for (bool tocca : {false, true}) {
        CalendarApp a;
        a.open();
        a.app.step();
        a.tapRow(3);
        BACK* back = a.app.first<BACK>();
        // The back control is frozen while the notice is up and has to be released on both ways
        // out, by tap and by time.
        EXPECT_TRUE(back->frozen());
        a.app.step(2);
        a.app.tap(10, 900);  // released on the notice's fourth frame
        EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 1);
        if (tocca) {
            // The same tap as before, now late enough to be taken: it closes the notice without
            // waiting for the slide.
            a.app.tap(10, 900);
            EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 0);
        } else {
            // Four frames have passed, so this checks frame 104 and the next step frame 114.
            // NoticeSlide takes 108 frames to clear a width of 576, which lies between the two.
            a.app.step(100);
            EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 1);
            a.app.step(10);
            EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 0);
        }
        EXPECT_EQ(a.g().Disattivato, 0);
        EXPECT_FALSE(back->frozen());
        EXPECT_EQ(a.app.screenName(), "MAIN_PROGRAMMA");
    }
}

TEST(Calendar, BackOnTheNoticeClosesItOnly) {
    CalendarApp a;
    a.open();
    a.app.step();
    a.tapRow(3);
    a.app.step();
    // The test starts the sound itself, so that finding it stopped below proves that closing the
    // notice by back silences it.
    a.app.audio().play("clock", 1, true);
    a.app.back();
    a.app.step(5);
    EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), 0);
    EXPECT_FALSE(a.app.audio().isPlaying("clock"));
    EXPECT_EQ(a.app.screenName(), "MAIN_PROGRAMMA");
    // The first back was used up by the notice, so it takes a second one to leave the calendar.
    a.app.back();
    a.app.step();
    EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
}

TEST(Calendar, PlacardAndDialogByNextLevel) {
    struct Case {
        const char* next;
        int u;
        bool placca, avanza, resetta;
    };
    // The written programme has 3 days: with 3 unlocked the last day is still to do, with 4 the
    // cycle is over and a dialog may come. "NO" and an empty value give neither placard nor
    // dialog, however far the progress is.
    const Case cases[] = {
        {"NO", 5, false, false, false},  {"", 5, false, false, false},
        {"P31", 3, true, false, false},  {"P31", 4, true, true, false},
        {"RESETTA", 4, false, false, true},
    };
    for (const Case& c : cases) {
        CalendarApp a(3, c.next);
        a.progress(c.u);
        a.open();
        EXPECT_EQ(a.app.engine().count<ITEM_NEUTRO_SCRIPT>(), c.placca ? 1 : 0) << c.next << c.u;
        EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), c.avanza ? 1 : 0) << c.next << c.u;
        EXPECT_EQ(a.app.engine().count<DIALOG_RESETTA>(), c.resetta ? 1 : 0) << c.next << c.u;
        // The flag belongs to the dialogs: a placard alone leaves the screen active.
        EXPECT_EQ(a.g().Disattivato, c.avanza || c.resetta ? 1 : 0) << c.next << c.u;
    }
}

// Steps until the cycle-end panel is in place; returns the frames it took.
int settle(CalendarApp& a) {
    int frames = 0;
    // A cycle-end dialog must be present. The limit of 60 ends the loop if the panel never
    // arrives, so a test fails on its checks instead of hanging.
    while (!a.app.first<CycleEndDialogBase>()->slide().arrived() && frames < 60) {
        a.app.step();
        ++frames;
    }
    return frames;
}
// A tap on the left or right half of the panel's button row.
void tapButton(CalendarApp& a, bool destra) {
    const auto* d = a.app.first<CycleEndDialogBase>();
    // 30 above the panel's lower edge, inside the button row. The panel starts at x = 40, so for a
    // width of 496 the taps go to 164 on the left and 412 on the right.
    const double y = d->slide().Quiy + d->panelHeight() - 30;
    a.app.tap(destra ? 40 + d->panelWidth() * 3 / 4 : 40 + d->panelWidth() / 4, y);
}

TEST(Calendar, RepeatDialogNotYetComesBackAndReadyRestarts) {
    CalendarApp a(3, "RESETTA");
    a.progress(4);
    a.open();
    settle(a);
    // The left button puts the restart off: stored progress stays at 4, so entering room 12 again
    // finds the cycle still over and shows the dialog once more.
    tapButton(a, false);
    EXPECT_EQ(a.app.engine().count<DIALOG_RESETTA>(), 0);
    EXPECT_EQ(a.g().Disattivato, 0);
    // A calendar that fits the display may have no SCROLL_MAIN, so its presence is tested before
    // it is asked whether it is frozen.
    EXPECT_FALSE(a.app.first<SCROLL_MAIN>() && a.app.first<SCROLL_MAIN>()->frozen());
    a.app.engine().gotoScreen(12);
    a.app.step();
    ASSERT_EQ(a.app.engine().count<DIALOG_RESETTA>(), 1);
    settle(a);
    tapButton(a, true);
    a.app.step();
    // Back at day 1 the cycle is no longer over, so the rebuilt screen has no dialog and a single
    // play icon.
    EXPECT_EQ(progress_unlocked_day(a.settings(), "PT"), 1);
    EXPECT_EQ(a.app.engine().count<DIALOG_RESETTA>(), 0);
    EXPECT_EQ(a.count("ICONA_PLAY"), 1);
}

TEST(Calendar, AdvanceDialogMovesOnOrStartsAgain) {
    for (bool destra : {false, true}) {
        CalendarApp a(3, "P31");
        a.progress(4);
        a.open();
        settle(a);
        tapButton(a, destra);
        a.app.step();
        // Both buttons end on the same screen name, so the programme code and the stored day have
        // to tell them apart. Moving on leaves the old programme's progress at 4; starting again
        // sets it to 1.
        EXPECT_EQ(a.app.screenName(), "MAIN_PROGRAMMA");
        if (destra) {
            EXPECT_EQ(a.g().GlobalProgrammaCorrente, "P31");
            EXPECT_EQ(progress_unlocked_day(a.settings(), "PT"), 4);
        } else {
            EXPECT_EQ(progress_unlocked_day(a.settings(), "PT"), 1);
            EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 0);
        }
    }
}

TEST(Calendar, ADialogLeftByBackHasResetTheAdvanceCount) {
    CalendarApp a(3, "P31");
    a.progress(4);
    // A count other than 0 is stored beforehand. No button is pressed in this test, so the 0 read
    // at the end shows that the reset does not depend on an answer.
    a.settings().writeReal("InfoAvanzatori", "AvanzarePT", 7);
    a.open();
    a.app.back();
    a.app.step();
    EXPECT_EQ(a.app.screenName(), "MAIN_HOME");
    EXPECT_EQ(progress_advance_count(a.settings(), "PT"), 0);
    EXPECT_EQ(a.g().Disattivato, 0);
}

TEST(Calendar, DialogTakesTapsOnlyOnceThePanelIsInPlace) {
    CalendarApp a(3, "P31");
    a.progress(4);
    a.open();
    a.app.step();  // the panel's height is fixed
    auto* d = a.app.first<CycleEndDialogBase>();
    // "You have completed the course. Are you ready to move on to the next level?" on a
    // 496-wide panel: two lines of the test canvas.
    const double target = 512 - d->panelHeight() / 2;
    // The probe runs the same slide to the same target to learn the arrival frame, so the test
    // follows the panel's real height. The target centres the panel on 512: a height of 200 would
    // give 412.
    CycleDialogSlide probe;
    probe.setTarget(target);
    int frames = 0;
    while (!probe.arrived()) {
        probe.step();
        ++frames;
    }
    // A tap releases one frame after its press: press so that the release lands on the
    // frame before the arrival, then on the arrival.
    a.app.step(frames - 4);
    // The slide arrives during the first tap, but that tap was released a frame too early and
    // leaves the dialog open. The same tap repeated closes it.
    EXPECT_FALSE(d->slide().arrived());
    a.app.tap(40 + d->panelWidth() / 4, target + d->panelHeight() - 30);
    EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 1);
    EXPECT_TRUE(d->slide().arrived());
    a.app.tap(40 + d->panelWidth() / 4, target + d->panelHeight() - 30);
    EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 0);
}

TEST(Calendar, ATallCalendarBuildsOnceMoreAndShowsOneDialog) {
    CalendarApp a(14, "P31");
    // One past the last of 14 days, so the dialog is due on a screen that is also too tall:
    // heading and rows alone take 80 + 14 * 150 = 2180.
    a.progress(15);
    a.open();
    a.app.step(2);
    EXPECT_GT(a.app.engine().current().height, 1024);
    EXPECT_EQ(a.app.engine().count<SCROLL_MAIN>(), 1);
    EXPECT_TRUE(a.app.first<SCROLL_MAIN>()->frozen());
    EXPECT_EQ(a.app.engine().count<DIALOG_AVANZA>(), 1);
    // The second build must not count as a second visit, nor leave a second scroller or dialog
    // behind.
    EXPECT_EQ(a.screenViews(), 1);
    int builds = 0;
    // The comparison adds 1 for each matching line, so builds is the number of times the room was
    // entered.
    for (const auto& l : a.app.log().lines()) builds += l == "ROOM >>> MAIN_PROGRAMMA";
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(a.app.engine().view().y, 0);
}

TEST(Calendar, ThePlacardAtTheEndOpensTheNextLevel) {
    CalendarApp a(14, "P31");
    a.open();
    a.app.step(2);
    Engine& e = a.app.engine();
    // Scrolls to the very end, where the placard is on the display. The height is read after two
    // frames because the room is built a second time at its full size.
    e.view().y = e.current().height - 1024;
    a.app.step();
    a.app.tap(200, 1024 - 40);
    a.app.step();
    EXPECT_EQ(a.g().GlobalProgrammaCorrente, "P31");
    EXPECT_EQ(a.app.screenName(), "MAIN_PROGRAMMA");
    // The placard changes the programme directly, without the ripple that a day row uses, and no
    // progress was needed for it.
    EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_SINISTRA>(), 0);
}

// The list runs on under the placard's band, which stays at the display's bottom behind the
// rows: at rest no row is covered by it, and at the end it shows under the last row.
TEST(Calendar, ThePlacardsBandLiesBehindTheRows) {
    CalendarApp a(14, "P31");
    a.open();
    a.app.step(2);
    const ITEM_NEUTRO_SCRIPT* placca = a.app.first<ITEM_NEUTRO_SCRIPT>();
    ASSERT_NE(placca, nullptr);
    const auto& calls = a.app.canvas().calls();
    // calls.size() means that no band has been found yet. A row drawn before the band therefore
    // fails the comparison in the loop, and a band that is never drawn fails the check after it.
    std::size_t banda = calls.size(), righe = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.kind == "rect" && c.y - c.offsetY == placca->bandTop() && c.x2 == a.g().AreaSinistra)
            banda = std::min(banda, i);
        if (c.kind == "text" && c.name == "Day phrase") {
            ++righe;
            EXPECT_GT(i, banda) << "a row drawn before the band, under it";
        }
    }
    EXPECT_LT(banda, calls.size());
    // Makes sure that rows were really compared; with no row drawn the loop would pass without
    // checking anything.
    EXPECT_GT(righe, 5u);
}

TEST(Calendar, TheStripMovesSlowerThanTheListEachPartAtItsOwnSpeed) {
    CalendarApp a(14, "NO");
    a.open();
    a.app.step(2);
    // Gives the y of the first match, or -1 if the text was not drawn in the recorded calls.
    auto at = [&a](const std::string& text) {
        const auto calls = a.app.canvas().find("text", text);
        return calls.empty() ? -1.0 : calls.front().y;
    };
    const double titolo0 = at("Training Frequency"), lettera0 = at("W");
    a.app.engine().view().y = 168;
    a.app.step();
    // On the display each part moves up by the offset less the offset over its constant.
    EXPECT_NEAR(at("Training Frequency") - titolo0, 168 / 1.7 - 168, 1e-6);
    // With an offset of 168 this is 105 - 168 = -63, while the title above moves by about -69.2
    // and a list row by the full -168.
    EXPECT_NEAR(at("W") - lettera0, 168 / 1.6 - 168, 1e-6);
}

}  // namespace
}  // namespace fortivo
