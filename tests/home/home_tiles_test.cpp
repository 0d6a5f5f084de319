#include <gtest/gtest.h>

#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "home/ITEM_HOME_ALLENAMENTO_SMALL.hpp"
#include "home/ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL.hpp"
#include "home/ITEM_HOME_GOROOM.hpp"
#include "home/MAIN_HOME.hpp"
#include "platform/ini_file.hpp"
#include "programmes/programmes.hpp"
#include "shell/transitions/ANIMA_AREA_SINISTRA.hpp"
#include "shell/widgets/SCROLL_MAIN.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

// A namespace of its own: test files are compiled together, and helpers' names repeat.
namespace fortivo::home_tiles_test {
namespace {

using test::TestApp;
using test::TestOptions;

struct HomeApp {
    explicit HomeApp(int debug = 0) : app([] {
        TestOptions o;
        o.startApp = false;
        return o;
    }()) {
        global(app.engine()).GlobalDebug = debug;
        global(app.engine()).VisualDebug = debug;
        app.engine().start(7);
        app.step(2);
    }
    template <class T>
    T* tile(const std::string& code) {
        for (auto* t : app.engine().all<T>())
            if (t->IdProgramma == code) return t;
        return nullptr;
    }
    TestApp app;
};

TEST(HomeColumn, ASmallTileTakesItsHeightFromItsDetailsOneFrameOn) {
    HomeApp h;
    auto* t = h.app.engine().create<ITEM_HOME_ALLENAMENTO_SMALL>(25, 2000);
    t->altezza = 150;
    t->DettagliProgramma = "10 days";
    EXPECT_EQ(t->altezza, 150);
    h.app.step();
    EXPECT_EQ(t->altezza, 200);
}

TEST(HomeColumn, ATileActsOnlyBelowTheTopBarAndOpensThroughTheCardExpansion) {
    struct Case {
        double sy;  // display y of the lift
        bool fires;
    };
    // P41's small tile lies from 659 to 859; the view is scrolled by 600.
    for (const Case c : {Case{119, false}, Case{119.5, true}, Case{258.5, true}, Case{259, false}}) {
        HomeApp h;
        h.app.engine().view().y = 600;
        auto* g = &global(h.app.engine());
        g->GlobalProgrammaCorrente = "P5";
        h.app.tap(200, c.sy);
        EXPECT_EQ(h.app.engine().count<ANIMA_AREA_SINISTRA_SMALL>(), c.fires ? 1 : 0) << c.sy;
        EXPECT_EQ(g->GlobalProgrammaCorrente, c.fires ? "P41" : "P5") << c.sy;
        if (!c.fires) continue;
        h.app.stepUntil([&] { return h.app.screenName() != "MAIN_HOME"; }, 60);
        EXPECT_EQ(h.app.screenName(), "MAIN_PROGRAMMA");
        EXPECT_EQ(g->ColoreHeader, (Color{11, 155, 212}));
    }
}

TEST(HomeColumn, TheExerciseListTileSizesItsScreenBeforeItOpens) {
    HomeApp h;
    h.app.engine().setScreenSize(16, 576, 3000);
    ITEM_HOME_GOROOM* t = nullptr;
    for (auto* r : h.app.engine().all<ITEM_HOME_GOROOM>())
        if (r->IdRoom == 16) t = r;
    ASSERT_NE(t, nullptr);
    h.app.engine().view().y = t->y - 300;
    const std::string before = global(h.app.engine()).GlobalProgrammaCorrente;
    h.app.tap(200, 400);
    EXPECT_EQ(h.app.engine().screenSize(16).h, 1024);
    EXPECT_EQ(h.app.engine().count<ANIMA_AREA_SINISTRA>(), 1);
    EXPECT_EQ(global(h.app.engine()).GlobalProgrammaCorrente, before);
}

TEST(HomeColumn, ADisabledScreenIgnoresTiles) {
    HomeApp h;
    global(h.app.engine()).Disattivato = 1;
    h.app.engine().view().y = 600;
    h.app.tap(200, 200);
    EXPECT_EQ(h.app.engine().count<ANIMA_AREA_SINISTRA_SMALL>(), 0);
}

}  // namespace
}  // namespace fortivo::home_tiles_test
