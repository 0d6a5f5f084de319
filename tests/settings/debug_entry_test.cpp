/*
 * Holds a finger down on a test screen carrying the developer entry and counts the frames until
 * the editor opens. Time spent pressing adds up across separate presses when debug mode is on, and
 * is not counted at all when it is off. Both tests take the limit from the code, so they keep
 * working when it changes.
 */
#include <gtest/gtest.h>

#include "settings/DEBUG_GO_RESETTA.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

TEST(DeveloperEntry, ALongPressAddsUpOverPressesThenOpensTheCountersEditor) {
    test::TestOptions o;
    o.startApp = false;
    test::TestApp app(o);
    global(app.engine()).GlobalDebug = 1;
    const int s = app.addTestScreen("WITH_ENTRY", [](Engine& e) { e.create<DEBUG_GO_RESETTA>(0, 0); });
    app.engine().start(s);
    const int limit = DEBUG_DURATA_PRESSIONE();
    app.engine().inputPress(100, 500);
    app.step(limit / 2);
    app.engine().inputRelease(100, 500);
    app.step(5);
    auto* entry = app.first<DEBUG_GO_RESETTA>();
    ASSERT_NE(entry, nullptr);
    // Read from the entry, not assumed, so that the second press lasts exactly the rest. Were the
    // limit 60 with 30 held, 30 more frames would only reach it and the 31st would open the
    // editor.
    const int held = entry->pressCount();
    // Pressed at a different place: the count goes on wherever the finger lands.
    app.engine().inputPress(300, 200);
    app.step(limit - held);  // the count now equals the threshold: not yet
    EXPECT_EQ(app.screenName(), "WITH_ENTRY");
    app.step();
    EXPECT_EQ(app.screenName(), "DEBUG_RESETTA");
}

// Decided: outside developer mode a held finger never opens the editor.
TEST(DeveloperEntry, OutsideDeveloperModeHoldingOpensNothing) {
    test::TestApp app(test::TestOptions{.system = SystemProfile::Android, .startApp = false});
    global(app.engine()).GlobalDebug = 0;
    const int s = app.addTestScreen("WITH_ENTRY", [](Engine& e) { e.create<DEBUG_GO_RESETTA>(0, 0); });
    app.engine().start(s);
    app.engine().inputPress(100, 500);
    app.step(DEBUG_DURATA_PRESSIONE() * 2);
    EXPECT_EQ(app.screenName(), "WITH_ENTRY");
    // A count of 0 shows that holding is not even counted, so switching debug mode on later would
    // start from nothing.
    EXPECT_EQ(app.first<DEBUG_GO_RESETTA>()->pressCount(), 0);
}

}  // namespace
}  // namespace fortivo
