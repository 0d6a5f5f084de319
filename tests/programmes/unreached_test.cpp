/*
 * Tries calendar and challenge pieces by creating or calling them directly on an empty test
 * screen, with the app's own start switched off. Each check acts by a tap, a step or a call, then
 * counts the objects in the engine and reads the shared globals.
 */
#include <gtest/gtest.h>

#include "programmes/DIALOG_GIORNO_BLOCCATO.hpp"
#include "programmes/ITEM_FREQUENZA_PROGRAMMA.hpp"
#include "programmes/challenge.hpp"
#include "shell/transitions/ANIMA_MENU.hpp"
#include "shell/transitions/ANIMA_RIPPLE_SINISTRA.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

struct Unreached {
    // The options are filled in by a lambda because app is built in the initialiser list, before
    // the constructor body could change them.
    Unreached() : app([] {
        TestOptions o;
        o.startApp = false;
        return o;
    }()) {
        const int s = app.addTestScreen("S", [](Engine&) {});
        app.engine().start(s);
        app.step();
    }
    ShellGlobals& g() { return global(app.engine()); }
    TestApp app;
};

TEST(EarlierCalendarPieces, TheFrequencyRowOpensDayScreenByTheDayRuleOnly) {
    struct Case {
        int u, debug;
        bool opens;
    };
    // The row is for day 2. With day 2 unlocked the tap opens it; with only day 1 unlocked it
    // shows the blocked-day dialog, and debug mode does not lift the block. The 9 is a marker that
    // must survive both outcomes.
    for (const Case c : {Case{2, 0, true}, Case{1, 0, false}, Case{1, 1, false}}) {
        Unreached a;
        a.g().GlobalDebug = c.debug;
        a.g().GlobalElementoCorrente = 9;
        auto* r = a.app.engine().create<ITEM_FREQUENZA_PROGRAMMA>(0, 300);
        r->NumeroGiorno = r->IdGiorno = 2;
        r->IdProgramma = "P41";
        r->GiornoSbloccato = c.u;
        a.app.step();
        a.app.tap(200, 400);
        EXPECT_EQ(a.app.engine().count<ANIMA_RIPPLE_SINISTRA>(), c.opens ? 1 : 0) << c.u << c.debug;
        EXPECT_EQ(a.app.engine().count<DIALOG_GIORNO_BLOCCATO>(), c.opens ? 0 : 1) << c.u << c.debug;
        EXPECT_EQ(a.g().GlobalElementoCorrente, 9);
    }
}

TEST(EarlierCalendarPieces, ChallengeEntryCircleAndTabs) {
    Unreached a;
    MENU_CHALLENGE(a.app.engine());
    EXPECT_EQ(a.g().GlobalProgrammaCorrente, "P31");
    EXPECT_EQ(a.g().GlobalRoomGenericaCorrente, "PRIMO_CHALLENGE");
    EXPECT_EQ(a.app.first<ANIMA_MENU>()->Stanza, 12);

    auto* cerchio = a.app.engine().create<ANIMAZIONE_CHALLANGE>(100, 100);
    // Each step adds 111 to the radius and takes 0.04 from the alpha, so nine steps give 1000 and
    // 0.64. The tenth removes the circle, so the pointer must not be used after it.
    a.app.step(9);
    EXPECT_EQ(cerchio->radius(), 1 + 9 * 111);
    EXPECT_NEAR(cerchio->alpha(), 1 - 9 * 0.04, 1e-9);
    a.app.step();
    EXPECT_EQ(a.app.engine().count<ANIMAZIONE_CHALLANGE>(), 0);

    a.app.engine().view().y = 0;
    Touch t;
    t.sx = 100;
    t.sy = 150;
    // The 5 is a marker, set again before each call: a press at 150 resets it to 0, while one at
    // 119 leaves it alone.
    a.g().GlobalYview = 5;
    PREMI_INFO_PROGRAMMAold(a.app.engine(), t);
    EXPECT_EQ(a.g().GlobalYview, 0);
    t.sy = 119;
    a.g().GlobalYview = 5;
    PREMI_INFO_PROGRAMMAold(a.app.engine(), t);
    EXPECT_EQ(a.g().GlobalYview, 5);
}

}  // namespace
}  // namespace fortivo
