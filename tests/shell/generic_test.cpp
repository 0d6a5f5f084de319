#include <gtest/gtest.h>

#include <string>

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
    GenericApp() : app(TestOptions{.startApp = false}) {}
    void open(const std::string& key) {
        global(app.engine()).GlobalRoomGenericaCorrente = key;
        app.startAt(Screen::MAIN_SINISTRA_GENERICO);
        app.step();
    }
    int builds() {
        int n = 0;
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

TEST(Generic, APageTallerThan845GrowsTheScreenOnceAndScrolls) {
    struct Case {
        double quiY;
        int builds;
        bool scrolls;
    };
    for (const Case c : {Case{845, 1, false}, Case{846, 2, true}}) {
        GenericApp a;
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
    global(a.app.engine()).Disattivato = 0;
    a.app.tap(40, 110);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(a.app.engine().count<ANIMA_BACK>(), 1);
}

}  // namespace
}  // namespace fortivo
