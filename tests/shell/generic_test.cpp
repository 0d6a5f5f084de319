/*
 * Checks how the generic room screen builds, draws and reacts to taps for a given page key. Each
 * test makes a GenericApp, registers a page if it needs one, calls open and then reads the
 * results: log lines for the number of builds, recorded canvas calls for the drawing, live engine
 * objects for scrollers and transitions. The registry has to be filled before open, because the
 * page's callback runs while the screen is being built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/transitions/ANIMA_BACK.hpp"
#include "shell/screens/MAIN_SINISTRA_GENERICO.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/globals.hpp"
#include "shell/registry.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct GenericApp {
    // startApp is off so that the test can set its key and pages before the first screen is
    // started.
    explicit GenericApp(SystemProfile system = SystemProfile::Desktop, Size display = {1080, 1920})
        : app(TestOptions{.system = system, .startApp = false, .display = display}) {}
    void open(const std::string& key) {
        // The key goes in before startAt, which builds the screen for it; the step then runs a
        // frame for the tests that look at the canvas.
        global(app.engine()).GlobalRoomGenericaCorrente = key;
        app.startAt(Screen::MAIN_SINISTRA_GENERICO);
        app.step();
    }
    int builds() {
        int n = 0;
        // The comparison yields 0 or 1 and must match the whole line, so n grows by one per build,
        // rebuilds included.
        for (const auto& l : app.log().lines()) n += l == "ROOM >>> MAIN_SINISTRA_GENERICO";
        return n;
    }
    AppRegistry& registry() { return *global(app.engine()).registry; }
    TestApp app;
};

TEST(Generic, AKeyWithoutPagesShowsOnlyTheChrome) {
    GenericApp a;
    a.open("PRIMO_CHALLENGE");
    EXPECT_EQ(a.builds(), 1);
    EXPECT_EQ(a.app.engine().count<SCROLL_MAIN>(), 0);
    EXPECT_TRUE(a.app.canvas().drewText("Room Generica"));
    EXPECT_EQ(global(a.app.engine()).StanzaPrecedente, 7);
}

// The side menu creates the settings icon before the screen creates the top bar; the icon's
// three bars still lie on the bar, on the desktop and on a tall phone.
TEST(Generic, TheSettingsIconIsDrawnOverTheTopBar) {
    for (Size display : {Size{1080, 1920}, Size{1080, 2340}}) {
        GenericApp a(display.h == 1920 ? SystemProfile::Desktop : SystemProfile::Android, display);
        a.open("PRIMO_CHALLENGE");
        const double larghezza = global(a.app.engine()).Larghezza;
        const auto& calls = a.app.canvas().calls();
        // -1 stands for not found. Each match overwrites the one before, so bar ends as the last
        // such rectangle and the icon has to come after all of them.
        std::ptrdiff_t bar = -1;
        std::vector<std::ptrdiff_t> icon;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto& c = calls[i];
            if (c.kind == "rect" && c.x == 0 && c.y == 0 && c.x2 == larghezza && c.y2 == 79)
                bar = static_cast<std::ptrdiff_t>(i);
            // Matches by position alone, whatever the kind of call.
            if (c.x == larghezza - 55 && c.y > 0 && c.y < 75)
                icon.push_back(static_cast<std::ptrdiff_t>(i));
        }
        ASSERT_GE(bar, 0) << display.h;
        ASSERT_EQ(icon.size(), 3u) << display.h;
        for (std::ptrdiff_t i : icon) EXPECT_GT(i, bar) << display.h;
    }
}

TEST(Generic, APageTallerThan845GrowsTheScreenOnceAndScrolls) {
    struct Case {
        double quiY;
        int builds;
        bool scrolls;
    };
    // 845 + 179 = 1024, the height the screen already has, so one build is enough; 846 + 179 =
    // 1025 needs a second build at the new height, and a scroller.
    for (const Case c : {Case{845, 1, false}, Case{846, 2, true}}) {
        GenericApp a;
        // Runs in each build, so in the 846 case the check also shows that the rebuild starts
        // again from 79 + 71 = 150 and not from the QuiY left by the cut build.
        a.registry().pagine["PAGINA"].crea = [c](MAIN_SINISTRA_GENERICO& s) {
            EXPECT_EQ(s.QuiY, 79 + 71);
            s.TitoloRoom = "Pagina";
            s.QuiY = c.quiY;
        };
        a.open("PAGINA");
        EXPECT_EQ(a.builds(), c.builds) << c.quiY;
        EXPECT_EQ(a.app.engine().count<SCROLL_MAIN>(), c.scrolls ? 1 : 0) << c.quiY;
        EXPECT_EQ(a.app.engine().current().height, c.scrolls ? c.quiY + 179 : 1024);
        EXPECT_TRUE(a.app.canvas().drewText("Pagina"));
    }
}

TEST(Generic, PageReleaseRunsUnderADialogWhileTheBackArrowDoesNot) {
    GenericApp a;
    int releases = 0;
    a.registry().pagine["PAGINA"].left = [&releases](MAIN_SINISTRA_GENERICO&, const Touch&) {
        ++releases;
    };
    a.open("PAGINA");
    global(a.app.engine()).Disattivato = 1;
    a.app.tap(40, 110);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(a.app.engine().count<ANIMA_BACK>(), 0);
    // The same point is tapped again with the flag cleared. The arrow now starts its transition,
    // which shows that the first tap was on target and only the flag held it back.
    global(a.app.engine()).Disattivato = 0;
    a.app.tap(40, 110);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(a.app.engine().count<ANIMA_BACK>(), 1);
}

}  // namespace
}  // namespace fortivo
