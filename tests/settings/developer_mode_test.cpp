/*
 * Checks how the two flags GlobalDebug and VisualDebug start on each system and what they let the
 * screens show. One test goes through settings and home and expects the flags unchanged; the other
 * turns debug mode on by the hidden taps and compares home with one flag set and with both.
 * Screens are entered again after a flag changes, so that they are set up with the new value.
 */
#include <gtest/gtest.h>

#include <string>

#include "home/ITEM_HOME_ALLENAMENTO.hpp"
#include "settings/CAMBIA_LINGUA.hpp"
#include "shell/globals.hpp"
#include "shell/rows/ITEM_SETTING.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

using test::TestApp;
using test::TestOptions;

bool has_row(TestApp& app, const std::string& label) {
    for (ITEM_SETTING* r : app.engine().all<ITEM_SETTING>())
        if (r->TestoItem == label) return true;
    return false;
}

// Looks among the tiles alive at this moment, so home must be open and stepped before the answer
// means anything.
bool has_debug_tile(TestApp& app) {
    for (ITEM_HOME_ALLENAMENTO* t : app.engine().all<ITEM_HOME_ALLENAMENTO>())
        if (t->IdProgramma == "ProgrammaDebug") return true;
    return false;
}

TEST(DeveloperMode, StartsOnOffPhonesOnlyAndAPhoneWithoutADeveloperMailStaysOff) {
    struct Case {
        SystemProfile system;
        int on;
    };
    // The desktop starts with both flags at 1, the two phone systems with both at 0.
    for (const Case& c : {Case{SystemProfile::Desktop, 1}, Case{SystemProfile::Android, 0},
                          Case{SystemProfile::Ios, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.system));
        TestApp app(TestOptions{.system = c.system, .online = false});
        app.step(20);
        ShellGlobals& g = global(app.engine());
        EXPECT_EQ(g.GlobalDebug, c.on);
        EXPECT_EQ(g.VisualDebug, c.on);
        // No stored social e-mail: the settings screen and home's back key leave it as it is.
        app.engine().gotoScreen(Screen::SETTING);
        app.step(4);
        // The ANALYTICS row follows the flag: it is there on the desktop and absent on both
        // phones.
        EXPECT_EQ(has_row(app, "ANALYTICS"), c.on == 1);
        app.engine().gotoScreen(Screen::MAIN_HOME);
        app.step(2);
        app.back();
        app.step();
        EXPECT_EQ(g.GlobalDebug, c.on);
        EXPECT_EQ(g.VisualDebug, c.on);
    }
}

TEST(DeveloperMode, TheHiddenTapsLeaveTheAidsOffSoHomeHidesTheOverlayAndTheTile) {
    TestApp app(TestOptions{.system = SystemProfile::Android, .startApp = false});
    ShellGlobals& g = global(app.engine());
    app.startAt(Screen::CAMBIA_LINGUA);
    app.step();
    for (int i = 0; i < developer_taps_language(); ++i) app.tap(5, 500);
    app.step();
    // The taps raise GlobalDebug alone. Without that, home would hide its aids for the wrong
    // reason, so the test stops here if it failed.
    ASSERT_EQ(g.GlobalDebug, 1);
    EXPECT_EQ(g.VisualDebug, 0);
    // The overlay is on straight after the taps although VisualDebug is 0; it is entering home
    // that turns it off.
    EXPECT_TRUE(app.canvas().diagnostics());
    app.engine().gotoScreen(Screen::MAIN_HOME);
    app.step(2);
    EXPECT_FALSE(app.canvas().diagnostics());
    EXPECT_FALSE(has_debug_tile(app));
    EXPECT_FALSE(app.canvas().drewText("REGION: "));
    // The aids need both flags.
    g.VisualDebug = 1;
    app.engine().gotoScreen(Screen::MAIN_HOME);
    app.step(2);
    EXPECT_TRUE(app.canvas().diagnostics());
    EXPECT_TRUE(has_debug_tile(app));
    EXPECT_TRUE(app.canvas().drewText("REGION: GB"));
}

}  // namespace
}  // namespace fortivo
