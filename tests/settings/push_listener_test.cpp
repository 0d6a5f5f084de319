#include <gtest/gtest.h>

#include "platform/ini_file.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

struct PushListener : ::testing::Test {
    test::TestApp app{test::TestOptions{.startAt = Screen::MAIN_HOME}};
    void SetUp() override {
        app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
        app.step();
    }
};

TEST_F(PushListener, OpensTheNamedScreenTwentyFramesLater) {
    app.push().receive("\"stanza\":\"ROOM_TIPS\"");
    app.step(20);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    app.step();
    EXPECT_EQ(app.screenName(), "TIPS");
}

TEST_F(PushListener, ASecondPushReplacesTheFirstAndRestartsTheTimer) {
    app.push().receive("\"stanza\":\"ROOM_TIPS\"");
    app.step(10);
    app.push().receive("\"stanza\":\"ROOM_MAIN_RISORSE\"");
    app.step(20);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    app.step();
    EXPECT_EQ(app.screenName(), "MAIN_RISORSE");
}

TEST_F(PushListener, PushesNamingNoScreenOpenNothing) {
    for (const char* data : {"\"stanza\":\"\"", "stanza", "\"stanza\":\"ROOM_NOWHERE\"",
                             "daily_workout", "{\"title\":\"x\"}"})
        EXPECT_EQ(push_target(app.engine(), data), -1) << data;
    EXPECT_EQ(push_target(app.engine(), "\"a\":\"b\",\"stanza\":\"ROOM_MAIN_HOME\""), 7);
}

TEST_F(PushListener, KeepsTheRegistrationId) {
    app.push().registerDevice();
    app.step();
    EXPECT_EQ(global<SettingsGlobals>(app.engine()).reg_id, "PUSH-REG-0001");
    IniFile ini(app.dataDir() / "Data_1.ini");
    EXPECT_EQ(ini.readString("AUTORIZZAZIONI", "REG_ID_NOTIFICHE_PUSH", ""), "PUSH-REG-0001");
}

TEST_F(PushListener, SurvivesScreenChanges) {
    app.engine().gotoScreen("TIPS");
    app.step();
    EXPECT_EQ(app.engine().count<NOTIFICHE_PUSH_REMOTE>(), 1);
}

}  // namespace
}  // namespace fortivo
