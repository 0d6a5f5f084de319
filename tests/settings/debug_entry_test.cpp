#include <gtest/gtest.h>

#include "settings/DEBUG_GO_RESETTA.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

TEST(DeveloperEntry, ALongPressAddsUpOverPressesThenOpensTheCountersEditor) {
    test::TestOptions o;
    o.startApp = false;
    test::TestApp app(o);
    const int s = app.addTestScreen("WITH_ENTRY", [](Engine& e) { e.create<DEBUG_GO_RESETTA>(0, 0); });
    app.engine().start(s);
    const int limit = DEBUG_DURATA_PRESSIONE();
    app.engine().inputPress(100, 500);
    app.step(limit / 2);
    app.engine().inputRelease(100, 500);
    app.step(5);
    auto* entry = app.first<DEBUG_GO_RESETTA>();
    ASSERT_NE(entry, nullptr);
    const int held = entry->pressCount();
    app.engine().inputPress(300, 200);
    app.step(limit - held);  // the count now equals the threshold: not yet
    EXPECT_EQ(app.screenName(), "WITH_ENTRY");
    app.step();
    EXPECT_EQ(app.screenName(), "DEBUG_RESETTA");
}

}  // namespace
}  // namespace fortivo
