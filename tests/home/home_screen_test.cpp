/*
 * Checks the home screen as a whole: the layout of its column, what a visit sets off, which prompt
 * opens, and what the back key does. A Visit describes the conditions, and HomeApp turns them into
 * options and globals but leaves the screen unbuilt until start. Tests use that gap to change
 * flags, paths or stored keys that the build or the first frames read. Afterwards they look up
 * tiles by programme code and compare positions, screens and log entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "consent/GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE.hpp"
#include "consent/consent_test_support.hpp"
#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"
#include "home/ITEM_HOME_GOROOM.hpp"
#include "home/ITEM_HOME_MEZZI_GOLINK.hpp"
#include "home/ITEM_HOME_SPECIALE.hpp"
#include "home/ITEM_HOME_TESTATA.hpp"
#include "home/MAIN_HOME.hpp"
#include "home/daily_tiles.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_TITOLO_SOCIAL.hpp"
#include "shell/transitions/ANIMA_OVERLAY.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

// Tests fill this with designated initialisers, which C++ requires in declaration order, so
// reordering the fields breaks their calls. The defaults describe an offline visit in English with
// no workouts done.
struct Visit {
    bool online = false;
    int workouts = 0;
    std::string region = "GB", lang = "en";
    int debug = 0;
    SystemProfile system = SystemProfile::Desktop;
};

struct HomeApp {
    explicit HomeApp(const Visit& v) : app([&] {
        TestOptions o;
        o.startApp = false;
        o.online = v.online;
        o.region = v.region;
        o.system = v.system;
        return o;
    }()) {
        ShellGlobals& g = global(app.engine());
        g.GlobalDebug = g.VisualDebug = v.debug;
        g.NumeroAllenamenti = v.workouts;
        g.GlobalLingua = v.lang;
        app.services().analytics->start("test");
    }
    // Kept apart from the constructor so that a test can still alter globals and services first.
    // The frames let work that follows the build, such as opening a prompt, take place.
    void start(int frames = 2) {
        app.engine().start(number_of(Screen::MAIN_HOME));
        app.step(frames);
    }
    MAIN_HOME* home() { return app.first<MAIN_HOME>(); }
    template <class T>
    T* tile(const std::string& code) {
        for (auto* t : app.engine().all<T>())
            if (t->IdProgramma == code) return t;
        return nullptr;
    }
    // Sorted by height, so front() is the topmost title whatever order the titles were created in.
    std::vector<double> titles() {
        std::vector<double> ys;
        for (auto* t : app.engine().all<ITEM_TITOLO_SOCIAL>()) ys.push_back(t->y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    // Counts the log's screen views by plain text search, restarting one character after each hit.
    // A longer screen name with the same beginning would be counted as well.
    int views(const std::string& name) {
        const std::string log = app.readFile("analytics.log");
        int n = 0;
        for (std::size_t p = log.find("SCREEN " + name); p != std::string::npos; p = log.find("SCREEN " + name, p + 1))
            ++n;
        return n;
    }
    TestApp app;
};

TEST(HomeLayout, TheColumnEndsWhereItsOptionalTilesTakeIt) {
    struct Case {
        Visit v;
        double end;
    };
    // Each optional tile adds its own height to 4739: 220 for the presenter, 220 for the daily
    // video, 254 for each of the two shirts and 290 for the developer tile. With all of them the
    // end is 4739 + 220 + 220 + 508 + 290 = 5977. The daily video appears only in the online rows
    // with a workout done.
    const Case cases[] = {
        {{}, 4739},
        {{.workouts = 1, .region = "US", .debug = 0}, 4739},                      // offline: no daily tile
        {{.online = true}, 4739 + 220},                                           // the presenter
        {{.online = true, .lang = "es"}, 4739},                                   // no presenter in Spanish
        {{.online = true, .workouts = 1}, 4739 + 220 + 220},                      // and the daily video
        {{.online = true, .region = "US"}, 4739 + 220 + 2 * 254},                 // two shirts
        {{.online = true, .region = "USA", .lang = "es"}, 4739 + 2 * 254},
        {{.debug = 1}, 4739 + 290},                                               // the developer tile
        {{.online = true, .workouts = 1, .region = "US", .debug = 1}, 5977},
        {{.online = true, .workouts = 1, .region = "GB", .debug = 1}, 5977},      // developer mode: shirts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.online << c.v.workouts << c.v.region << c.v.lang << c.v.debug);
        HomeApp h(c.v);
        h.start();
        EXPECT_EQ(h.home()->QuiY, c.end);
        // The room is made taller than the column by the bottom bar, so the last row can scroll
        // clear of it.
        EXPECT_EQ(h.app.engine().current().height, c.end + global(h.app.engine()).BarraSottoH);
        EXPECT_EQ(h.tile<ITEM_HOME_ALLENAMENTO>("ProgrammaDebug") != nullptr, c.v.debug == 1);
        // The shirts are read from the column's end. Without them the rows add at most 440, with
        // them at least 508, so 508 tells the two apart.
        EXPECT_EQ(h.app.engine().count<ITEM_SHIRT_DEL_GIORNO>(), c.end - 4739 >= 508 ? 2 : 0);
    }
}

TEST(HomeLayout, TilesAndTitlesInTheirOrder) {
    HomeApp h({});
    h.start();
    struct Where {
        const char* what;
        double y;
    };
    // These tiles have no programme code to search by, so they are found by target. A missing one
    // gives -1, which fails against the expected heights.
    auto goroom = [&](Screen s) {
        for (auto* t : h.app.engine().all<ITEM_HOME_GOROOM>())
            if (t->IdRoom == number_of(s)) return t->y;
        return -1.0;
    };
    const Where expected[] = {
        {"header", h.app.first<ITEM_HOME_TESTATA>()->y},
        {"P5", h.tile<ITEM_HOME_ALLENAMENTO_SMALL>("P5")->y},
        {"P41", h.tile<ITEM_HOME_ALLENAMENTO_SMALL>("P41")->y},
        {"closer", h.app.first<ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL>()->y},
        {"P67", h.tile<ITEM_HOME_ALLENAMENTO>("P67")->y},
        {"P31", h.tile<ITEM_HOME_ALLENAMENTO>("P31")->y},
        {"P7", h.tile<ITEM_HOME_ALLENAMENTO>("P7")->y},
        {"P6", h.tile<ITEM_HOME_ALLENAMENTO>("P6")->y},
        {"diet", h.tile<ITEM_HOME_SPECIALE>("ProgDietaNormale")->y},
        {"tips", goroom(Screen::TIPS)},
        {"statistics", goroom(Screen::MAIN_STATISTICHE)},
        {"exercise list", goroom(Screen::ELENCO_ESERCIZI)},
    };
    // The steps can be followed down the column: P5 at 509 takes 150 and P41 at 659 takes 200,
    // which puts the closer at 859. Large tiles take 290, as from 939 to 1229. Where a gap is
    // wider, a title of 60 stands between: 1809 + 290 = 2099 for the title, then 2159 for the diet
    // tile.
    const double ys[] = {309, 509, 659, 859, 939, 1229, 1519, 1809, 2159, 2449, 2799, 3089};
    for (std::size_t i = 0; i < std::size(ys); ++i) EXPECT_EQ(expected[i].y, ys[i]) << expected[i].what;
    // The shipped details keep the reservations: P5 stays 150, P41 is 200.
    h.app.step();
    EXPECT_EQ(h.tile<ITEM_HOME_ALLENAMENTO_SMALL>("P5")->altezza, 150);
    EXPECT_EQ(h.tile<ITEM_HOME_ALLENAMENTO_SMALL>("P41")->altezza, 200);
    EXPECT_EQ(h.app.engine().count<SCROLL_MAIN>(), 1);
    // With no daily video the first title follows the closer at 879.
    EXPECT_EQ(h.titles(), (std::vector<double>{879, 2099, 2739, 3379}));
    // Four rows of two apps from 3439, 325 apart.
    std::vector<std::pair<double, double>> apps;
    for (auto* t : h.app.engine().all<ITEM_HOME_MEZZI_GOLINK>()) apps.emplace_back(t->y, t->x);
    ASSERT_EQ(apps.size(), 8u);
    EXPECT_EQ(apps.front(), (std::pair<double, double>{3439, 25}));
    const double half = (global(h.app.engine()).AreaSinistra - 75) / 2;
    // The last app is in the fourth row and second column: y is 3439 + 975 = 4414, and x passes
    // the left margin, one tile and the gap. That row's 325 ends at 4739, the column's end.
    EXPECT_EQ(apps.back(), (std::pair<double, double>{3439 + 3 * 325, 25 + half + 25}));
    // Programme texts and colours from the programmes' content; the targets.
    EXPECT_FALSE(h.tile<ITEM_HOME_ALLENAMENTO>("P31")->TestoPrincipale.empty());
    EXPECT_EQ(h.tile<ITEM_HOME_ALLENAMENTO>("P31")->StanzaTarget, number_of(Screen::MAIN_PROGRAMMA));
    EXPECT_EQ(h.tile<ITEM_HOME_ALLENAMENTO>("P67")->StanzaTarget, number_of(Screen::MAIN_GIORNO_SINGOLO));

    // With the daily video online, everything below it moves 220 down.
    HomeApp v({.online = true, .workouts = 1, .lang = "es"});
    v.start();
    EXPECT_EQ(v.titles().front(), 879 + 220);
}

TEST(HomeLayout, AMissingProgrammeFileGivesAnEmptyBlackTileThatStillOpens) {
    HomeApp h({});
    test::TempDir empty;
    // Points the content at an empty folder before the build, so the programme files can't be
    // found.
    h.app.services().paths.content = empty.path();
    h.start();
    auto* t = h.tile<ITEM_HOME_ALLENAMENTO>("P67");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TestoPrincipale, "");
    EXPECT_EQ(t->ColoreRettangolo, kBlack);
    EXPECT_EQ(t->StanzaTarget, number_of(Screen::MAIN_GIORNO_SINGOLO));
    // The column ends where it does with the files present, so the reserved heights don't depend
    // on their content.
    EXPECT_EQ(h.home()->QuiY, 4739);
}

TEST(HomeVisit, AFirstRunBuildsTwiceWithOneSweeperAndNoPrompt) {
    HomeApp h({.system = SystemProfile::Android});
    h.start(3);
    // Android is used because screen views are logged there, and two views reveal the two builds.
    // The count of one sweeper below shows that the second build leaves no extra one.
    EXPECT_EQ(h.views("ROOM_MAIN_HOME"), 2);
    EXPECT_EQ(h.app.engine().count<GDPR_CONTROLLA_AGGIORNAMENTI_DATABASE>(), 1);
    EXPECT_FALSE(h.app.log().contains("CHIEDI"));
    EXPECT_EQ(global(h.app.engine()).ColoreHeader, (Color{11, 155, 212}));
    EXPECT_EQ(global(h.app.engine()).Disattivato, 0);
    // Desktop sends no screen view.
    HomeApp d({});
    d.start(3);
    EXPECT_EQ(d.views("ROOM_MAIN_HOME"), 0);
}

// Both choosers make the one choice: recommend when due and logged in, else vote, else none.
TEST(HomeVisit, PromptChoosersByTheirFlags) {
    struct Case {
        int workouts, vota, condividi, auth;
        const char* screen;
    };
    // A flag of 1 means that the question was already settled and rules that prompt out. With 4
    // workouts a logged-in user still gets the vote, with 5 the recommendation, which falls back
    // to the vote without a login or once condividi is set. In the last row the vote is settled
    // and one workout is too few to recommend, so home stays.
    const Case cases[] = {
        {0, 0, 0, 1, "MAIN_HOME"},     {1, 0, 0, 1, "VOTA_APP"},      {4, 0, 0, 1, "VOTA_APP"},
        {5, 0, 0, 1, "CONDIVIDI_APP"}, {5, 0, 0, 0, "VOTA_APP"},      {5, 1, 0, 0, "MAIN_HOME"},
        {5, 1, 0, 1, "CONDIVIDI_APP"}, {5, 0, 1, 1, "VOTA_APP"},      {5, 1, 1, 1, "MAIN_HOME"},
        {1, 1, 0, 1, "MAIN_HOME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workouts << c.vota << c.condividi << c.auth);
        HomeApp h({.workouts = c.workouts});
        ShellGlobals& g = global(h.app.engine());
        g.ChiediVoto = c.vota;
        g.ChiediCondividi = c.condividi;
        g.Auth = c.auth;
        g.GlobalStatoNotifiche = 0;  // reminders answered: no chooser freezing the prompt's opening
        // Twenty frames, so that a prompt has time to open and a row expecting home shows that
        // none did.
        h.start(20);
        EXPECT_EQ(h.app.screenName(), c.screen);
    }
}

TEST(HomeVisit, TheBackKeyOpensTheExitScreenAndSwitchesDeveloperMode) {
    struct Case {
        const char* email;
        int datiUserLocal;
        SystemProfile system;
        bool developer;
    };
    // On the phones the stored address must be on the list, whatever its case, and DatiUserLocal
    // must be 1. Desktop needs no listed address, as the NOONE row shows, but still needs
    // DatiUserLocal.
    const Case cases[] = {
        {"dev@quorbel.example", 1, SystemProfile::Android, true},
        {"DEV@quorbel.example", 1, SystemProfile::Ios, true},
        {"dev@quorbel.example", 0, SystemProfile::Android, false},
        {"someone@else.example", 1, SystemProfile::Android, false},
        {"NOONE", 1, SystemProfile::Desktop, true},
        {"NOONE", 0, SystemProfile::Desktop, false},
    };
    // The matching address comes second and after a blank, so the list has to be split at commas
    // and trimmed. It is declared outside the loop to stay set for all the rows.
    test::ScopedEnv list("FORTIVO_DEVELOPER_MAIL_ADDRESSES", "qa@quorbel.example, dev@quorbel.example");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.email << c.datiUserLocal << static_cast<int>(c.system));
        HomeApp h({.system = c.system});
        // Stored before start, so the address is in place for the whole visit.
        test::write_keys(h.app, "InfoBase", {{"email", c.email}});
        global(h.app.engine()).DatiUserLocal = c.datiUserLocal;
        h.start();
        h.app.back();
        h.app.step();
        // The key first creates an overlay that carries the target screen; the screen itself
        // changes in the frames that follow, hence the 30 steps before the last check.
        auto* o = h.app.first<ANIMA_OVERLAY>();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Stanza, number_of(Screen::USCITA));
        // Developer mode means both flags at 1, so switching only one of them fails the rows that
        // expect it.
        EXPECT_EQ(global(h.app.engine()).GlobalDebug == 1 && global(h.app.engine()).VisualDebug == 1, c.developer);
        h.app.step(30);
        EXPECT_EQ(h.app.engine().currentScreen(), number_of(Screen::USCITA));
    }
}

}  // namespace
}  // namespace fortivo
