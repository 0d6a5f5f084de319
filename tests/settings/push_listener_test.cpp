/*
 * Runs a headless app with a push listener and checks what a received text does to the current
 * screen. The text goes through the app's push service to the listener, which finds the screen
 * named after "stanza", holds it for a delay counted in frames, then opens it or logs a refusal.
 * That delay only runs once home has been built, so the tests either give that signal by hand or
 * start elsewhere and go home. The last tests cover the registration id, the listener's survival
 * of a screen change and the layout of the landing screen.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.hpp"
#include "home/daily_tiles.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE.hpp"
#include "settings/NOTIFICHE_PUSH_REMOTE_LANDING.hpp"
#include "settings/settings_globals.hpp"
#include "shell/globals.hpp"
#include "support/test_app.hpp"

namespace fortivo {
namespace {

// Home is already open when the listener is created, so SetUp gives the home-built signal itself,
// after one frame in which the listener exists. APushWaitsForHomesFirstBuild shows what happens
// before home is built: pushes are held.
struct PushListener : ::testing::Test {
    test::TestApp app{test::TestOptions{.startAt = Screen::MAIN_HOME}};
    void SetUp() override {
        app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
        app.step();
        push_home_built(app.engine());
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
    // By the end of these frames 10 + 20 = 30 have passed since the first push, which alone would
    // have opened TIPS on frame 21. Still being at home shows that the timer restarted, not just
    // that the target changed.
    app.step(20);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    app.step();
    EXPECT_EQ(app.screenName(), "MAIN_RISORSE");
}

TEST_F(PushListener, PushesNamingNoScreenOpenNothing) {
    for (const char* data : {"\"stanza\":\"\"", "stanza", "\"stanza\":\"ROOM_NOWHERE\"",
                             "daily_workout", "{\"title\":\"x\"}"})
        EXPECT_EQ(push_target(app.engine(), data), -1) << data;
    // The key is found behind another pair too, and the result is the number of the screen, where
    // -1 means no target.
    EXPECT_EQ(push_target(app.engine(), "\"a\":\"b\",\"stanza\":\"ROOM_MAIN_HOME\""), 7);
}

TEST_F(PushListener, OpensOnlyScreensMeantForUsers) {
    struct Case {
        const char* data;
        const char* opens;  // nullptr: stays home and logs the refusal
    };
    const Case cases[] = {
        {"\"stanza\":\"ROOM_SI_REGALO\"", "SI_REGALO"},
        {"\"stanza\":\"ROOM_NOTIFICHE_PUSH_REMOTE_LANDING\"", "NOTIFICHE_PUSH_REMOTE_LANDING"},
        {"\"stanza\":\"ROOM_DEBUG_RESETTA\"", nullptr},
        {"\"stanza\":\"ROOM_MAGICA\"", nullptr},
        {"\"stanza\":\"ROOM_FINALE\"", nullptr},
        {"\"stanza\":\"ROOM_INI\"", nullptr},
        {"\"stanza\":\"ROOM_ESECUZIONE\"", nullptr},
        {"\"stanza\":\"ROOM_FAN_SIONO\"", "FAN_SIONO"},
        {"stanza:ROOM_CLASSIFICA_GENERALE", "CLASSIFICA_GENERALE"},
        {"stanza:ROOM_PRIMO_SOCIAL", "PRIMO_SOCIAL"},
        {"stanza:ROOM_PRIMA_RACCOLTA_PUNTI", "PRIMA_RACCOLTA_PUNTI"},
        {"stanza:ROOM_NESSUN_COACH", "NESSUN_COACH"},
        {"stanza:ROOM_COACH_INCASSA_PUNTI", "COACH_INCASSA_PUNTI"},
    };
    for (const Case& c : cases) {
        app.engine().gotoScreen(Screen::MAIN_HOME);
        app.step();
        // Clearing after the step drops home's own lines and any refusal from the case before, so
        // both log checks below see this push only.
        app.log().clear();
        app.push().receive(c.data);
        app.step(NOTIFICHE_PUSH_REMOTE::kAttesa + 2);
        // A screen opened may hand on by its own road (the coach list without a login).
        if (c.opens) EXPECT_TRUE(app.log().contains(std::string("ROOM >>> ") + c.opens)) << c.data;
        else EXPECT_EQ(app.screenName(), "MAIN_HOME") << c.data;
        // Checked both ways: a refused screen must leave the line, and an opened one must not.
        EXPECT_EQ(app.log().contains("PUSH >>> IGNORATA"), c.opens == nullptr) << c.data;
    }
}

TEST(PushListenerBeforeHome, APushWaitsForHomesFirstBuild) {
    test::TestApp app(test::TestOptions{.startAt = Screen::MAIN_ARTICOLI});
    app.engine().create<NOTIFICHE_PUSH_REMOTE>(0, 0);
    app.step();
    app.push().receive("\"stanza\":\"ROOM_MAIN_RISORSE\"");
    // Far longer than the delay, so the push is being held and not merely late.
    app.step(60);
    EXPECT_EQ(app.screenName(), "MAIN_ARTICOLI");
    app.engine().gotoScreen(Screen::MAIN_HOME);
    // The full delay is still to run after home opens; the 60 frames spent on the other screen do
    // not count towards it.
    app.step(NOTIFICHE_PUSH_REMOTE::kAttesa);
    EXPECT_EQ(app.screenName(), "MAIN_HOME");
    app.step();
    EXPECT_EQ(app.screenName(), "MAIN_RISORSE");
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

TEST(PushLanding, ThePresentersTileOnlineAndNotInSpanishElseTheGreyStripWithItsShadow) {
    struct Case {
        const char* lingua;
        bool online;
        bool tile;
    };
    for (const Case& c : {Case{"en", true, true}, Case{"es", true, false}, Case{"it", false, false}}) {
        test::TestApp app(test::TestOptions{.online = c.online, .startApp = false});
        // The language has to be in place before the screen is created, hence startApp = false and
        // the later startAt.
        global(app.engine()).GlobalLingua = c.lingua;
        app.startAt(Screen::NOTIFICHE_PUSH_REMOTE_LANDING);
        app.step();
        auto* l = app.first<NOTIFICHE_PUSH_REMOTE_LANDING>();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(app.engine().exists<ITEM_VIDEO_ZANTEO_DEL_GIORNO>(), c.tile) << c.lingua;
        // The column starts at 175 and the tile takes 220 of it, so what follows begins at 395
        // with the tile and at 175 without.
        EXPECT_EQ(l->QuiY, c.tile ? 175 + 220 : 175) << c.lingua;
        EXPECT_EQ(l->TitoloStanza, std::string(c.lingua) == "es"   ? "Consejos"
                                   : std::string(c.lingua) == "it" ? "Consigli"
                                                                   : "Tips");
        // The shadow's first line lies right under the column.
        bool ombra = false;
        for (const auto& r : app.canvas().find("rect"))
            ombra |= r.y == l->QuiY && r.y2 == l->QuiY + 1 && r.alpha == 0.3;
        EXPECT_TRUE(ombra) << c.lingua;
    }
}

}  // namespace
}  // namespace fortivo
